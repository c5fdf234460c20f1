#pragma once
// The "save file as" dialog: asks the user where to save a text and writes
// it there, without blocking the game. The dialog is zenity, started with
// an argv array (never through a shell) on a worker thread; the outcome is
// handed to `post`, which runs it on the main thread (the engine's
// postToMainThread).
//
// Without zenity (or when it cannot show a window) the text goes to the
// default name in the working directory, and a trace says where.
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class SaveDialog {
 public:
  using Task = std::function<void()>;
  using Post = std::function<void(Task)>;

  struct Listeners {
    /// The text was written to this path.
    std::function<void(const std::string& path)> onComplete;
    /// The user closed the dialog; nothing was written.
    std::function<void()> onCancel;
    /// The text could not be written.
    std::function<void(const std::string& message)> onError;
  };

  explicit SaveDialog(Post post);
  /// Closes an open dialog; its listeners are then never called.
  ~SaveDialog();
  SaveDialog(const SaveDialog&) = delete;
  SaveDialog& operator=(const SaveDialog&) = delete;

  /// Opens the dialog offering `defaultName` (made a plain file name) and
  /// writes `text` atomically to the chosen file. False, doing nothing,
  /// while a dialog is still open.
  bool save(std::string text, std::string defaultName, Listeners listeners);
  /// True from save() until its listener has run.
  bool isOpen() const;

 private:
  struct Job;
  Post post_;
  std::shared_ptr<Job> job_;
  std::thread worker_;
};

}  // namespace platform
