// Timers, date pickers, progress bars, image lists and the folder chooser
// that stands for the drive and folder lists.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// Fires onTimer every interval milliseconds of the desktop's clock while it
// is enabled, its interval above 0 and its form loaded (shown or not).
class Timer : public Control {
 public:
  Timer(Form* form, std::string name, int index = -1);
  Timer();
  ~Timer() override;

  int interval() const { return interval_; }
  // Sets the interval and starts the countdown afresh.
  void setInterval(int ms);
  bool running() const;
  Event<> onTimer;
  // The desktop calls this when the interval has passed.
  void fire();
  // Tells the desktop to (re)start or stop the countdown.
  void update();

  void reset() override;

 protected:
  void enabledChanged() override { update(); }

 private:
  int interval_ = 0;
  bool gone_ = false;
};

// A date chooser; the value is the date as "YYYY-MM-DD".
class DatePicker : public Control {
 public:
  DatePicker(Form* form, std::string name, int index = -1);
  DatePicker();

  const std::string& value() const { return value_; }
  // Sets the date ("YYYY-MM-DD", also "YYYY-M-D" or with "/"); Change when
  // it differs. ui::Error for a text that is no valid date.
  void setValue(const std::string& date);
  int year() const;
  int month() const;
  int day() const;
  const std::string& customFormat() const { return customFormat_; }
  void setCustomFormat(const std::string& f) { customFormat_ = f; }

  Event<> onChange;

  bool focusable() const override { return true; }
  void reset() override;

 private:
  std::string value_ = "2000-01-01";
  std::string customFormat_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form* form, std::string name, int index = -1);
  ProgressBar();
  int min() const { return min_; }
  void setMin(int v);
  int max() const { return max_; }
  void setMax(int v);
  int value() const { return value_; }
  // ui::Error outside min..max, as the original refused it.
  void setValue(int v);
  void reset() override { *this = ProgressBar(); }

 private:
  int min_ = 0, max_ = 100, value_ = 0;
};

// Pictures by key (and 1-based index) for toolbars, trees and menus.
class ImageList : public Control {
 public:
  ImageList(Form* form, std::string name, int index = -1);
  ImageList();
  struct Picture {
    std::string key;
    std::string resource;
  };
  // Adds a picture; returns its 1-based index.
  int add(const std::string& key, const std::string& resource);
  int count() const { return static_cast<int>(images_.size()); }
  // The resource of the picture by key or 1-based index; ui::Error when absent.
  const std::string& picture(const std::string& key) const;
  const std::string& picture(int index) const;
  const std::vector<Picture>& images() const { return images_; }
  void clear() { images_.clear(); }
  void reset() override { *this = ImageList(); }

 private:
  std::vector<Picture> images_;
};

// A folder (with its drive) chosen by the user; stands for the drive list and
// the folder list. Change fires when the path changes.
class FolderChooser : public Control {
 public:
  FolderChooser(Form* form, std::string name, int index = -1);
  FolderChooser();
  const std::string& path() const { return path_; }
  void setPath(const std::string& p);
  // The drive part of the path ("d:" of "d:\\backup"), "" when it has none.
  std::string drive() const;
  Event<> onChange;
  bool focusable() const override { return true; }
  void reset() override { *this = FolderChooser(); }

 private:
  std::string path_;
};

}  // namespace ui
