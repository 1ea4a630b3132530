// The tables of every subsystem, created when missing at every open, so a
// database made by an earlier version keeps working.
#pragma once

#include <string_view>

namespace data {
class DbConn;

namespace schema {

// The rows of the untallied-sales index: sales-side rows (numbers beginning
// with X, in either letter case) that no gift document has counted yet. A
// read of them repeats this condition word for word, so the index serves it.
inline constexpr std::string_view kUntalliedSales =
    "substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')=''";

// Each returns the DDL of one subsystem's tables and indexes:
// "create table if not exists ...; create index if not exists ...;".
std::string_view core();        // Log, pay, OperMan, RemoveInstore, Unit
std::string_view masterdata();  // Provider, Customer, Frug, Seller, Service, FrugType, FrugJx, FrugComputation, StockName
std::string_view ledger();      // instore
std::string_view periods();     // TreasurerPeriod, initflag, InitCash, ConvertTmp
std::string_view stock();       // PriceAdjust, StoreTmp
std::string_view finance();     // Charge, ChargeType, Ksj, PayTmp
std::string_view quality();     // FirstFactory, FirstFrug, ProtectFrug
std::string_view stats();       // CustomerCount, SellerStatsTmp, instoreStatsTmp

// Creates every missing table and index.
void createAll(DbConn& db);

}  // namespace schema
}  // namespace data
