/*
 * Lays out the About window. A shared helper gives each text label its position, font size,
 * colour, bold face and transparent background. Design fills the labels from the product and
 * developer fields of the context, and the one picture button unloads the window.
 */
#include "app/frmAbout.h"

#include "app/brand.h"

namespace app {

namespace {

constexpr ui::Colour kGreen = ui::rgb(0, 128, 0);
constexpr ui::Colour kBrown = ui::rgb(128, 64, 0);

// Every label set through here is bold and transparent over the background picture; only position,
// size, colour and text differ.
void label(ui::Label& l, int left, int top, int width, int height, double size, ui::Colour colour,
           const std::string& caption) {
  l.move(left, top, width, height);
  l.setFontSize(size);
  l.setFontBold(true);
  l.setForeColor(colour);
  l.setTransparent(true);
  l.setCaption(caption);
}

}  // namespace

frmAbout::frmAbout(ui::Session& s) : AppForm(s, "frmAbout") {
  Command1.onClick = [this] { unload(); };
}

void frmAbout::design() {
  auto& c = ctx();
  // The title bar and the brown bottom label both show DeveloperName, read from the context each
  // time design runs.
  setCaption(c.DeveloperName);
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6435, 4590);
  setPicture("bg:about");
  label(Label2, 480, 240, 5600, 540, 21.75, kGreen, kAboutSlogan);
  label(Label7, 1680, 1080, 4600, 540, 21.75, kGreen, c.ProductTitle);
  label(Label6, 2400, 2040, 3900, 300, 10.5, kGreen, c.ProductVersion);
  Image1.move(3000, 2640, 1215, 495);
  label(Label1, 240, 3960, 5300, 300, 10.5, kBrown, c.DeveloperName + "  电话:" + c.DeveloperTele);
  Command1.move(5640, 3840, 550, 495);
  Command1.setCaption("");
  Command1.setPicture("icon:close");
}

}  // namespace app
