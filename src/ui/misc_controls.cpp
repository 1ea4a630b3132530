/*
 * Small controls whose setters fire a change notice and, where they have one, Change only when the
 * value differs. The timer's countdown belongs to the desktop, which update() informs after every
 * change that bears on running(). The date picker stores dates in one padded form that its
 * accessors read at fixed offsets.
 */
#include "ui/misc_controls.h"

#include <cstdio>

#include "ui/desktop.h"
#include "ui/form.h"

namespace ui {

// --- Timer

Timer::Timer(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Timer, index) {}
Timer::Timer() : Timer(nullptr, "") {}

Timer::~Timer() {
  // gone_ is set before the final update so running() is false and the desktop can stop this
  // timer's countdown.
  gone_ = true;
  update();
}

void Timer::setInterval(int ms) {
  if (ms < 0) throw Error("Invalid property value");
  interval_ = ms;
  changed("Interval");
  update();
}

// An interval of 0 stops the timer without disabling it, and a timer with no form never runs.
bool Timer::running() const { return !gone_ && enabled() && interval_ > 0 && form() && form()->loaded(); }

void Timer::fire() {
  // The check means a late call from the desktop, after disabling or unloading, fires nothing.
  if (running()) onTimer();
}

void Timer::update() {
  if (form()) form()->desktop().timerChanged(*this);
}

void Timer::reset() {
  *this = Timer();
  update();
}

// --- DatePicker

namespace {

bool parseDate(const std::string& text, int& y, int& m, int& d) {
  char sep1 = 0, sep2 = 0;
  int used = 0;
  // %n is not counted in the return value, so five conversions mean year, separator, month,
  // separator and day were all read; the length check after it rejects trailing text.
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &m, &sep2, &d, &used) != 5) return false;
  if (static_cast<std::size_t>(used) != text.size()) return false;
  if (sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return false;
  if (y < 100 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2024 and 2000 are leap years and 1900 is not, so "1900-02-29" fails.
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

DatePicker::DatePicker(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::DatePicker, index) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
}

DatePicker::DatePicker() : DatePicker(nullptr, "") {}

void DatePicker::reset() {
  *this = DatePicker();
  // The date then becomes the desktop's today when the picker has a form; otherwise it keeps the
  // default.
  if (form()) value_ = form()->desktop().today();
}

void DatePicker::setValue(const std::string& date) {
  int y, m, d;
  if (!parseDate(date, y, m, d)) throw Error("Invalid property value: " + date);
  char buf[48];
  // Normalizes the text: "2024/3/5" is stored as "2024-03-05", which the comparison below and the
  // fixed offsets in year(), month() and day() rely on.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
  if (value_ == buf) return;
  value_ = buf;
  changed("Value");
  onChange();
}

int DatePicker::year() const { return std::stoi(value_.substr(0, 4)); }
int DatePicker::month() const { return std::stoi(value_.substr(5, 2)); }
int DatePicker::day() const { return std::stoi(value_.substr(8, 2)); }

// --- ProgressBar

ProgressBar::ProgressBar(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::ProgressBar, index) {}
ProgressBar::ProgressBar() : ProgressBar(nullptr, "") {}

void ProgressBar::setMin(int v) {
  min_ = v;
  changed("Min");
}

void ProgressBar::setMax(int v) {
  max_ = v;
  changed("Max");
}

void ProgressBar::setValue(int v) {
  if (v < min_ || v > max_) throw Error("Invalid property value");
  value_ = v;
  changed("Value");
}

// --- ImageList

ImageList::ImageList(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::ImageList, index) {}
ImageList::ImageList() : ImageList(nullptr, "") {}

int ImageList::add(const std::string& key, const std::string& resource) {
  images_.push_back({key, resource});
  // The count after appending is the new picture's 1-based index.
  return count();
}

const std::string& ImageList::picture(const std::string& key) const {
  for (auto& p : images_)
    if (p.key == key) return p.resource;
  throw Error("Element not found: " + key);
}

const std::string& ImageList::picture(int index) const {
  if (index < 1 || index > count()) throw Error("Index out of bounds");
  return images_[index - 1].resource;
}

// --- FolderChooser

FolderChooser::FolderChooser(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::FolderChooser, index) {}
FolderChooser::FolderChooser() : FolderChooser(nullptr, "") {}

void FolderChooser::setPath(const std::string& p) {
  if (path_ == p) return;
  path_ = p;
  changed("Path");
  onChange();
}

std::string FolderChooser::drive() const {
  if (path_.size() >= 2 && path_[1] == ':') return path_.substr(0, 2);
  return "";
}

}  // namespace ui
