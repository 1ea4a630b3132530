// Windows of the product drawn as real widgets over the test desktop: keys
// are sent to the drawn widgets as Qt events, message boxes and saves go
// through the test desktop as in the windows' own tests.
#pragma once

#include <QKeyEvent>
#include <QLayout>
#include <memory>
#include <vector>

#include "documents/document_fixture.h"
#include "gui_fixture.h"
#include "qtui/form_view.h"

namespace doctest {

class DrawnDocumentTest : public DocumentTest {
 protected:
  DrawnDocumentTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
  }
  // Draws the form as a window, laid out as on screen.
  qtui::FormView& draw(ui::Form& f) {
    views_.push_back(std::make_unique<qtui::FormView>(f, nullptr, nullptr));
    qtui::FormView& view = *views_.back();
    view.flush();
    if (view.layout()) view.layout()->activate();
    view.grab();
    return view;
  }
  static void send(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &up);
  }
  // A purchase receipt from supplier 001 whose first line has found its
  // goods: the editor stands on the batch.
  frmStoreUpList& receiptWithGoods() {
    auto& f = kind(0);
    partner(f, "001");
    drv.choose(f.comStockUpMan, "张三");
    drv.clickCell(f.mshResult, 1, L::kGoods);
    drv.retype(f.Text1, "amxl");
    enter(f);
    return f;
  }
  // Types the shelf of the receipt's one line, saves the receipt and returns
  // what the stored rows hold as warehouse:shelf.
  std::string saveReceiptWithShelf(frmStoreUpList& f, const std::string& shelf) {
    drv.type(f.Text1, shelf + "\r");
    drv.clickButton(f.Toolbar1, "Del");  // the empty line the walk appended
    desk.expectMsgBox("当期入库单据已成功保存，是否打印[Y/N]", "提示", 0, ui::vbNo);
    drv.clickButton(f.Toolbar1, "Save");
    return db().scalar(
        "select group_concat(stockname||':'||stockcard) from instore where listnumber like 'RK2009121500%'");
  }

 private:
  std::vector<std::unique_ptr<qtui::FormView>> views_;
};

}  // namespace doctest
