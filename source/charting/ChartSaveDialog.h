#pragma once
// The chart editor's save: the chart text offered through the system's
// "save file as" dialog (without one, written to the offered name in the
// working directory, engine's rule). The dialog object `_file` exists only
// from the start of a save until the first of its three outcomes; each
// outcome lets it go and nothing else: nothing is shown or traced, and a
// cancelled or failed save changes nothing.
//
// The dialog's outcome can only reach this object while it owns the dialog:
// destroying it (the editor left) closes an open dialog unheard.
#include <memory>
#include <string>

#include "platform/SaveDialog.h"

class ChartSaveDialog {
 public:
  /// Outcomes are delivered on the engine's main thread.
  ChartSaveDialog();
  explicit ChartSaveDialog(platform::SaveDialog::Post post);
  ChartSaveDialog(const ChartSaveDialog&) = delete;
  ChartSaveDialog& operator=(const ChartSaveDialog&) = delete;

  /// Opens the dialog for `text` offering `defaultName`. An empty text opens
  /// nothing, and neither does a save while the last one's dialog is open
  /// (a trace says it was ignored); false then.
  bool save(const std::string& text, const std::string& defaultName);
  /// True from a save's start until its outcome has arrived.
  bool isOpen() const { return _file != nullptr; }

 private:
  void onSaveComplete();
  void onSaveCancel();
  void onSaveError();
  void release();

  platform::SaveDialog::Post post_;
  std::unique_ptr<platform::SaveDialog> _file;
};
