// How windows look on the real desktop: icons that sit on buttons are drawn
// over them, and entry boxes are wide enough for what they hold.
#include <QLayout>
#include <QLineEdit>
#include <QStyle>

#include "app_pictures.h"
#include "masterdata/frmFrug.h"
#include "gui_fixture.h"
#include "product/windows.h"
#include "qtui/form_view.h"
#include "qtui/pictures.h"
#include "qtui/render.h"
#include "stats/frmTjSdScan.h"
#include "support/app_fixture.h"

namespace {

class LookTest : public testsupport::AppTest {
 protected:
  LookTest() {
    report_test::ensureApp();
    gui_test::quietPlatform();
    gui_test::useAppPictures(pictures);
  }
  qtui::Pictures pictures;
};

TEST_F(LookTest, CustomerPeriodListShowsEachButtonsIconOnTopOfIt) {
  product::RegisterWindows(ctx.forms());
  auto& form = dynamic_cast<stats::frmTjSdScan&>(ctx.forms().get("frmTjSdScan"));
  qtui::FormView view(form, nullptr, &pictures);
  view.flush();
  if (view.layout()) view.layout()->activate();
  const QImage window = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  struct Pair {
    ui::PictureBox* icon;
    ui::CommandButton* button;
  } pairs[] = {{&form.Picture1, &form.Command1},
               {&form.Picture6, &form.Command6},
               {&form.Picture2, &form.comPrint},
               {&form.Picture3, &form.comExit}};
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.icon->name());
    QWidget* icon = view.widgetOf(*p.icon);
    QWidget* button = view.widgetOf(*p.button);
    ASSERT_TRUE(icon && button);
    const QRect at(icon->mapTo(&view, QPoint(0, 0)), icon->size());
    EXPECT_TRUE(QRect(button->mapTo(&view, QPoint(0, 0)), button->size()).contains(at));
    const QImage own = icon->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(qtui::inkPixels(own), 20) << "no picture drawn";
    // What the window shows there is the icon itself, not the button's face.
    EXPECT_EQ(window.copy(at), own);
  }
}

TEST_F(LookTest, GoodsWindowBoxesShowASixCharacterNameWhole) {
  product::RegisterWindows(ctx.forms());
  auto& form = dynamic_cast<masterdata::frmFrug&>(ctx.forms().get("frmFrug"));
  qtui::FormView view(form, nullptr, &pictures);
  view.flush();
  const QString name = QStringLiteral("阿莫西林胶囊");
  for (ui::TextBox* box : {&form.txtName, &form.txtFactory, &form.txtSpecification, &form.txtCommonName}) {
    auto* edit = qobject_cast<QLineEdit*>(view.widgetOf(*box));
    ASSERT_NE(edit, nullptr) << box->name();
    // The edit's frame and its fixed inner margin of 2 pixels a side.
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins m = edit->textMargins();
    const int room = edit->width() - 2 * frame - 4 - m.left() - m.right();
    EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(name)) << box->name();
  }
}

}  // namespace
