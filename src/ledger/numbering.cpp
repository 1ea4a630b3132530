#include "ledger/numbering.h"

#include <algorithm>
#include <cstdio>

#include "data/value.h"

namespace ledger {

namespace {

constexpr int kLastSequence = 9999;
constexpr int kRecentRows = 5000;  // rows looked at first for the newest number of a kind

const char* tableName(NumberTable t) {
  switch (t) {
    case NumberTable::Instore: return "instore";
    case NumberTable::Charge: return "Charge";
    case NumberTable::ProtectFrug: return "ProtectFrug";
    case NumberTable::Pay: return "pay";
    case NumberTable::PriceAdjust: return "PriceAdjust";
    case NumberTable::Ksj: return "Ksj";
    case NumberTable::InitCash: return "InitCash";
  }
  return "instore";
}

std::string numberOf(const std::string& prefix, const std::string& day, int sequence) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", sequence);
  return prefix + day + digits;
}

}  // namespace

NumberRule InstoreRule(std::string prefix) { return {NumberTable::Instore, std::move(prefix)}; }
NumberRule OpeningStockRule() { return {NumberTable::Instore, "QC"}; }
NumberRule ChargeRule() { return {NumberTable::Charge, "FY"}; }
NumberRule ProtectRule() { return {NumberTable::ProtectFrug, "YH"}; }
NumberRule PayRule(std::string prefix) { return {NumberTable::Pay, std::move(prefix)}; }
NumberRule PriceAdjustRule() { return {NumberTable::PriceAdjust, "TJ"}; }
NumberRule ReceiptRule() { return {NumberTable::Ksj, "SJ", true}; }
NumberRule OpeningBalanceRule(std::string prefix) { return {NumberTable::InitCash, std::move(prefix), false, true}; }

SequenceExhausted::SequenceExhausted(const std::string& prefix)
    : std::runtime_error(kSequenceExhaustedText), prefix_(prefix) {}

std::string NextListNumber(data::DbConn& db, const NumberRule& rule, std::string_view today) {
  std::string day(today);
  std::erase(day, '-');
  if (rule.alwaysFirst) return numberOf(rule.prefix, day, 1);

  const std::string table = tableName(rule.table);
  std::string newest;
  if (rule.anyPrefix) {
    newest = db.scalar("select listnumber from " + table + " where id=(select max(id) from " + table + ")");
  } else {
    // The newest number of a kind is nearly always among the latest rows:
    // looking there first spares a walk over every number of the kind ever
    // written. A match there is the newest of all; without one, the search
    // goes over all of them.
    newest = db.scalar("select listnumber from " + table + " where id=(select max(id) from " + table + " where id>(" +
                           "select max(id) from " + table + ")-? and +listnumber like ?)",
                       {kRecentRows, rule.prefix + "%"});
    if (newest.empty())
      newest = db.scalar("select listnumber from " + table + " where id=(select max(id) from " + table +
                             " where listnumber like ?)",
                         {rule.prefix + "%"});
  }
  newest = value::Trim(newest);
  int sequence = 0;
  if (!newest.empty() && value::Mid(newest, 3, 8) == day) {
    // Read at most four digits: a longer tail cannot push the count past range.
    sequence = static_cast<int>(std::clamp(value::Val(value::Right(newest, 4)), 0.0, double(kLastSequence)));
  }
  const std::string taken = "select 1 from " + table + " where listnumber=?";
  for (int next = sequence + 1;; ++next) {
    if (next > kLastSequence) throw SequenceExhausted(rule.prefix);
    std::string candidate = numberOf(rule.prefix, day, next);
    if (!db.first(taken, {candidate})) return candidate;
  }
}

}  // namespace ledger
