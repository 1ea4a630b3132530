// Every read a person starts outside a save (a window's opening, its query
// button, a search, a lookup, the 修改 check, the log viewer), run once to
// list its statements and then once per statement with that statement
// failing, refused by the database and then interrupted. The failure must be
// said in one stop-icon box titled "提示" whose first line says in Chinese
// what could not be read and whose second line is the database's text; the
// window must stay open, show nothing but what it showed before, what the
// read shows or nothing, and do the same read again as if nothing had failed.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "robust/reads.h"
#include "ui/ui.h"

namespace robust {

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.act; }

namespace {

constexpr int kCodes[] = {SQLITE_ABORT, SQLITE_INTERRUPT};

std::string codeName(int code) { return code == SQLITE_ABORT ? "aborted" : "interrupted"; }

std::string ref(const ui::Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

// What a window shows: its grids, boxes and lists, each with whether it is
// blank (a grid: no text in its rows below the headings; a combo box: no
// choices).
struct Shown {
  std::string text;
  bool blank = true;
  bool operator==(const Shown& o) const { return text == o.text; }
};
using Screen = std::map<std::string, Shown>;

Screen screenOf(const ui::Form& form) {
  Screen out;
  for (const ui::Control* c : form.controls()) {
    Shown s;
    switch (c->kind()) {
      case ui::Kind::FlexGrid: {
        auto& g = static_cast<const ui::FlexGrid&>(*c);
        for (int r = 0; r < g.rows(); ++r) {
          for (int col = 0; col < g.cols(); ++col) {
            const std::string& cell = g.textMatrix(r, col);
            s.text += cell + "|";
            if (r >= g.fixedRows() && col >= g.fixedCols() && cell.find_first_not_of(' ') != std::string::npos)
              s.blank = false;
          }
          s.text += "\n";
        }
        break;
      }
      case ui::Kind::TextBox:
        s.text = static_cast<const ui::TextBox&>(*c).text();
        s.blank = s.text.find_first_not_of(' ') == std::string::npos;
        break;
      case ui::Kind::ComboBox: {
        auto& combo = static_cast<const ui::ComboBox&>(*c);
        s.text = combo.text();
        for (int i = 0; i < combo.listCount(); ++i) s.text += "\n" + combo.list(i);
        s.blank = combo.listCount() == 0;  // its text alone is typed or the design's
        break;
      }
      case ui::Kind::ListBox: {
        auto& list = static_cast<const ui::ListBox&>(*c);
        for (int i = 0; i < list.listCount(); ++i) s.text += list.list(i) + "\n";
        s.blank = list.listCount() == 0;
        break;
      }
      default:
        continue;
    }
    out[ref(*c)] = s;
  }
  return out;
}

std::string differences(const Screen& expected, const Screen& actual) {
  std::string out;
  for (auto& [name, s] : actual) {
    auto it = expected.find(name);
    if (it == expected.end() || it->second == s) continue;
    out += "  " + name + ": \"" + it->second.text.substr(0, 120) + "\" -> \"" + s.text.substr(0, 120) + "\"\n";
  }
  return out;
}

struct Attempt {
  bool fired = false, captured = false, open = false;
  std::string window;
  std::vector<std::string> ran;
  std::string escaped, escapedAgain;
  std::vector<AutoDesktop::Box> boxes;
  std::vector<std::string> failures;
  bool openTransaction = false;
  Screen before, after, again;  // as the read began (a marked read), where it ended, done again
  bool didAgain = false;
};

// The steps before and from the mark ">>".
std::pair<std::string, std::string> splitAtMark(const std::string& script) {
  const std::size_t at = script.find(">>");
  if (at == std::string::npos) return {script, ""};
  return {script.substr(0, at), script.substr(at + 2)};
}

// Where a read happens: in the opened window, or, when its mark stands in a
// step "on FORM ...", in that modal window, whose steps are then taken out of
// the opened window's.
struct Place {
  std::string modal;   // the modal window, or empty
  std::string outer;   // the opened window's steps
  std::string inner;   // the steps of the window the read happens in
};

Place placeOf(const std::string& script) {
  const std::size_t mark = script.find(">>");
  const std::size_t start = script.rfind(';', mark) == std::string::npos ? 0 : script.rfind(';', mark) + 1;
  std::string step = script.substr(start, script.find(';', mark) - start);
  const std::size_t on = step.find("on ");
  if (mark == std::string::npos || on == std::string::npos || step.find_first_not_of(' ') != on)
    return {"", "", script};
  std::istringstream in(step.substr(on + 3));
  Place place;
  in >> place.modal;
  std::getline(in, place.inner);
  for (char& ch : place.inner)
    if (ch == ',') ch = ';';
  const std::size_t end = script.find(';', mark);
  place.outer = script.substr(0, start) + (end == std::string::npos ? "" : script.substr(end + 1));
  return place;
}

Attempt attempt(const ReadCase& c, int nth, int code) {
  Attempt a;
  Program p;
  SeedBooks(p, c);
  testsupport::StatementFault fault(p.db());
  p.desk.fault = &fault;
  const Place place = placeOf(c.script);
  const std::string ready = splitAtMark(place.inner).first, read = splitAtMark(place.inner).second;
  const bool opening = read.empty();
  auto capture = [&](ui::Form* w) {
    if (a.captured) return;
    a.captured = true;
    a.ran = fault.statements();
    a.fired = fault.fired();
    fault.failStatement(0, 0);
    a.openTransaction = p.db().inTransaction() || !sqlite3_get_autocommit(p.db().handle());
    a.boxes = p.desk.boxes;
    if (w) {
      a.open = w->loaded() && w->visible();
      a.after = screenOf(*w);
    }
  };
  auto acted = [&](ui::Form& w) {
    if (a.captured) {  // opened again after a failed opening
      a.again = screenOf(w);
      a.didAgain = true;
      return;
    }
    p.run(w, ready);
    if (!opening) {
      a.before = screenOf(w);
      fault.failStatement(nth, code);
      p.run(w, read);
    }
    capture(&w);
    if (!opening && a.fired && a.open) {
      try {
        p.run(w, c.again.empty() ? read : c.again);
      } catch (const std::exception& e) {
        a.escapedAgain = e.what();
      }
      a.again = screenOf(w);
      a.didAgain = true;
    }
  };
  std::function<void(ui::Form&)> inside = acted;
  if (!place.modal.empty()) {
    inside = [&](ui::Form& w) {
      p.desk.modalActs[place.modal] = acted;
      p.run(w, place.outer);
    };
  }
  if (opening) fault.failStatement(nth, code);
  try {
    a.window = OpenFromMenu(p, c.opener, inside);
  } catch (const std::exception& e) {
    a.escaped = e.what();
  }
  capture(nullptr);
  if (opening && a.fired && a.window.size()) {
    try {
      p.ctx.forms().unload(a.window);
      OpenFromMenu(p, c.opener, inside);
    } catch (const std::exception& e) {
      a.escapedAgain = e.what();
    }
  }
  a.failures = p.failures;
  return a;
}

// A first line in the clerk's words: Chinese, no Latin letters, not the
// last-resort box's.
bool clerksWords(const std::string& line) {
  if (line.empty() || line.find("运行时错误") != std::string::npos) return false;
  bool chinese = false;
  for (unsigned char ch : line) {
    if (std::isalpha(ch)) return false;
    if (ch >= 0x80) chinese = true;
  }
  return chinese;
}

class ReadFaults : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFaults, EveryFailingStatementIsSaidAndLeavesTheWindowWorking) {
  const ReadCase& c = GetParam();
  Attempt base = attempt(c, 0, 0);
  ASSERT_TRUE(base.escaped.empty()) << c.act << ": " << base.escaped;
  ASSERT_TRUE(base.open) << c.act << ": the window did not open";
  for (auto& f : base.failures) ADD_FAILURE() << c.act << ": " << f;
  int failed = 0;
  for (int code : kCodes) {
    const std::string description = sqlite3_errstr(code);
    for (std::size_t n = 1; n <= base.ran.size(); ++n) {
      Attempt r = attempt(c, static_cast<int>(n), code);
      ++failed;
      const std::string where = c.act + ", statement " + std::to_string(n) + " of " +
                                std::to_string(base.ran.size()) + " " + codeName(code) + ": " +
                                base.ran[n - 1].substr(0, 160);
      // What is wrong with this run, a line each.
      std::string wrong;
      auto expect = [&](bool ok, const std::string& what) {
        if (!ok) wrong += "  " + what + "\n";
      };
      if (!r.fired) {
        ADD_FAILURE() << where << ": the statement never ran";
        continue;
      }
      expect(r.escaped.empty(), "the error left the window: " + r.escaped);
      expect(!r.openTransaction, "a transaction is left open");
      // Said once, in a stop-icon box titled "提示": what could not be read,
      // then the database's words.
      int said = 0;
      for (auto& b : r.boxes) {
        if (!b.afterFault) continue;
        const std::size_t nl = b.text.find('\n');
        if (b.title == "提示" && (b.flags & 0x70) == ui::vbCritical && nl != std::string::npos &&
            clerksWords(b.text.substr(0, nl)) && b.text.substr(nl + 1) == description)
          ++said;
        else
          expect(false, "more is said after the failure: " + b.title + ": " + b.text.substr(0, 160));
      }
      expect(said == 1, "the failure is not said once");
      expect(r.open, "the window did not stay open");
      // Nothing made up: each grid, box and list shows what it showed as the
      // read began, what the read shows, or nothing.
      if (r.open) {
        for (auto& [name, s] : r.after) {
          auto result = base.after.find(name);
          auto before = r.before.find(name);
          expect(s.blank || (result != base.after.end() && result->second == s) ||
                     (before != r.before.end() && before->second == s),
                 "shows what the books do not hold: " + name + ": \"" + s.text.substr(0, 160) + "\"");
        }
      }
      expect(r.escapedAgain.empty(), "reading again: " + r.escapedAgain);
      expect(r.didAgain || !r.open, "the read could not be done again");
      if (r.didAgain)
        expect(r.again == base.after,
               "reading again does not show what the books hold\n" + differences(base.after, r.again));
      for (auto& f : r.failures) expect(false, f);
      if (!wrong.empty()) ADD_FAILURE() << where << "\n" << wrong << "messages:\n" << BoxesText(r.boxes);
    }
  }
  std::cout << c.act << ": " << base.ran.size() << " statements, " << failed << " failures injected\n";
}

std::string testName(const ::testing::TestParamInfo<ReadCase>& info) {
  std::string out;
  for (char ch : info.param.act) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return out;
}

INSTANTIATE_TEST_SUITE_P(, ReadFaults, ::testing::ValuesIn(AllReads()), testName);

// Every registered window is loaded by some read of the table, or is known
// to read nothing a failure could spoil, so a new window cannot be left out.
TEST(ReadTable, EveryRegisteredWindowIsRead) {
  std::set<std::string> loaded(WindowsNotRead().begin(), WindowsNotRead().end());
  std::vector<std::string> names;
  for (const ReadCase& c : AllReads()) {
    Program p;
    SeedBooks(p, c);
    try {
      const std::string steps = splitAtMark(c.script).first + splitAtMark(c.script).second;
      OpenFromMenu(p, c.opener, [&](ui::Form& w) { p.run(w, steps); });
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.act << ": " << e.what();
    }
    for (ui::Form* f : p.ctx.windows())
      if (f->loaded()) loaded.insert(f->name());
    loaded.insert(p.desk.modals.begin(), p.desk.modals.end());
    if (names.empty()) names = p.ctx.forms().names();
  }
  for (const std::string& w : names) EXPECT_TRUE(loaded.count(w)) << w << " is opened by no read of the table";
}

}  // namespace
}  // namespace robust
