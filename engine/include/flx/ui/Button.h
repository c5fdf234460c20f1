#pragma once
// A push button: a box with a centred label that runs its action when the
// left button, pressed on it, is let go over it.
//
//   auto save = std::make_shared<ui::Button>(110, 8, "Save", [this] { saveLevel(); });
//
// 80 x 20 unless sized otherwise; a label too long for one line wraps in
// the width. The face is lighter under the pointer and darker while held.
#include <functional>
#include <memory>
#include <string>

#include "flx/ui/Widget.h"

namespace flx::ui {

class Button : public Widget {
 public:
  static constexpr int WIDTH = 80;
  static constexpr int HEIGHT = 20;
  enum class Status { NORMAL, HIGHLIGHT, PRESSED };
  using Action = std::function<void()>;

  Button(double x, double y, std::string label, Action onClick = nullptr, int width = WIDTH,
         int height = HEIGHT);

  Action onClick;

  Text& label() { return *label_; }
  Status status() const { return status_; }
  /// The face colour when nothing happens to the button (tabs show their
  /// state with it).
  void setFace(Color face);

  void update(double elapsed) override;
  void destroy() override;

 private:
  void showStatus();

  Box box_;
  std::shared_ptr<Text> label_;
  Color face_ = look::FACE;
  Status status_ = Status::NORMAL;
  PressTracker press_;
};

}  // namespace flx::ui
