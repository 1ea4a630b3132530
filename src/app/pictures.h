// The program's own pictures, drawn in code: the 51 menu pictures, the 34
// frames of the logo animation, the toolbar pictures, button icons and window
// backgrounds. Windows name a picture by a resource name; a front end turns
// the name into pixels with RenderPicture.
//
// Names: "menu:1".."menu:51" (13 x 13), "logo:0".."logo:33" (48 x 48),
// "tool:KEY" for the toolbar keys RK CK KC JXC Calc Calc1 Relaydock Data KP
// (24 x 24), "icon:ok", "icon:cancel", "icon:close" (16 x 16), and the
// backgrounds "bg:main", "bg:login", "bg:about".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kMenuPictureCount = 51;
inline constexpr int kLogoFrameCount = 34;

// Pixels row by row from the top left, four bytes each: red, green, blue, alpha.
struct PictureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // The pixel as 0xRRGGBBAA.
  std::uint32_t pixel(int x, int y) const;
};

// "menu:N" for the menu picture N (1-based).
std::string MenuPicture(int n);
// "logo:K" for the logo frame K (0-based).
std::string LogoPicture(int frame);
// "tool:KEY" for a toolbar picture.
std::string ToolPicture(std::string_view key);

// The pixels of a picture of this program by its resource name; nullopt for
// a name it does not make (an unknown prefix, a number out of range).
std::optional<PictureImage> RenderPicture(std::string_view resource);

}  // namespace app
