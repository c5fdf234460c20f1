#include "charting/ChartSaveDialog.h"

#include "flx/core/Engine.h"
#include "flx/core/G.h"
#include "rt/Trace.h"

ChartSaveDialog::ChartSaveDialog()
    : ChartSaveDialog([](platform::SaveDialog::Task task) { flx::G::engine().postToMainThread(std::move(task)); }) {}

ChartSaveDialog::ChartSaveDialog(platform::SaveDialog::Post post) : post_(std::move(post)) {}

bool ChartSaveDialog::save(const std::string& text, const std::string& defaultName) {
  if (text.empty()) return false;
  if (isOpen()) {
    TRACE("Chart editor: a save dialog is already open; this save of ", defaultName, " is ignored");
    return false;
  }
  _file = std::make_unique<platform::SaveDialog>(post_);
  // The listeners live inside `_file`, which this object owns and whose
  // destructor silences them, so they never outlive `this`.
  return _file->save(text, defaultName,
                     {[this](const std::string&) { onSaveComplete(); }, [this] { onSaveCancel(); },
                      [this](const std::string&) { onSaveError(); }});
}

void ChartSaveDialog::onSaveComplete() { release(); }
void ChartSaveDialog::onSaveCancel() { release(); }
void ChartSaveDialog::onSaveError() { release(); }

void ChartSaveDialog::release() {
  // Called from inside the dialog's own outcome: the outcome keeps what it
  // runs alive, and the dialog's worker has finished, so it can go now.
  _file.reset();
}
