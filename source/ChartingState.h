#pragma once
// The chart editor: the chart in PlayState::SONG on a grid of eight lanes,
// one row per step, the current section in light cells and the three after
// it faded below, with the song's instrumental and voices underneath. The
// mouse places (left), deletes (right) and selects (middle) notes and drags
// a new note's sustain; the keys play, scrub and move between sections; a
// box of four tabs edits the song, the section, the selected note and a few
// tools. ENTER hands the chart to a new play state (from the current
// section with CONTROL held), which is the only way out.
//
// Every edit rebuilds the drawn notes of the four drawn sections. The
// widgets tell the editor what changed through getEvent.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "HealthIcon.h"
#include "MusicBeatState.h"
#include "Note.h"
#include "charting/ChartGrid.h"
#include "charting/ChartSaveDialog.h"
#include "flx/display/Group.h"
#include "flx/display/Sprite.h"
#include "flx/sound/Sound.h"
#include "flx/text/Text.h"
#include "flx/ui/CheckBox.h"
#include "flx/ui/DropDownMenu.h"
#include "flx/ui/Event.h"
#include "flx/ui/InputText.h"
#include "flx/ui/NumericStepper.h"
#include "flx/ui/TabGroup.h"
#include "flx/ui/TabMenu.h"
#include "rt/Value.h"

class ChartingState : public MusicBeatState, public flx::ui::EventReceiver {
 public:
  static constexpr int GRID_SIZE = ChartGrid::GRID_SIZE;
  /// The lines of the help text at the top left.
  static const std::string helpText;

  std::string_view stateName() const override { return "ChartingState"; }
  /// The reloads restart the editor through the engine's own reset.
  std::shared_ptr<flx::State> makeFresh() override { return std::make_shared<ChartingState>(); }

  // ---- The chart -----------------------------------------------------------

  int curSection = 0;
  /// The chart being edited (the very record of PlayState::SONG).
  rt::Value _song;
  /// The selected entry of the chart (not a copy), or null.
  rt::Value curSelectedNote;
  /// Sustain bar colours by direction.
  std::array<flx::Color, 4> strumColors = {flx::Color(0xFFC24B99), flx::Color(0xFF00FFFF), flx::Color(0xFF12FA05),
                                           flx::Color(0xFFF9393F)};
  /// The song's tempo as the Song tab sets it; written into the chart every frame.
  double tempBpm = 0;
  /// From a placement until the left button is let go: the sustain follows the cursor.
  bool holding = false;
  /// A section change in this frame: no note ticks.
  bool justChanged = false;
  /// Set by the play-test: the editor has asked for its switch and reads no more input.
  bool leaving = false;

  // ---- What is drawn -------------------------------------------------------

  std::shared_ptr<flx::Sound> vocals;
  std::shared_ptr<flx::Group<Note>> curRenderedNotes;
  std::shared_ptr<flx::Group<flx::Sprite>> curRenderedSustains;
  /// The light grid of the current section, the dark one of the four drawn
  /// sections, and the tint over blocks of four lanes by four steps.
  std::shared_ptr<flx::Sprite> gridBG, gridBG2, gridBGOverlay;
  std::shared_ptr<flx::Sprite> strumLine;
  /// The cursor cell.
  std::shared_ptr<flx::Sprite> dummyArrow;
  std::shared_ptr<HealthIcon> leftIcon, rightIcon;
  std::shared_ptr<flx::Sprite> leftIconBack, rightIconBack;
  std::shared_ptr<flx::Text> bpmTxt;

  // ---- The tabs --------------------------------------------------------------

  /// File suffixes by difficulty: easy, normal, hard.
  const std::vector<std::string> diffList = {"-easy", "", "-hard"};
  std::string diffDropFinal;
  std::shared_ptr<flx::ui::TabMenu> UI_box;
  std::shared_ptr<flx::ui::InputText> typingShit;
  std::shared_ptr<flx::ui::DropDownMenu> player1DropDown, player2DropDown, gfDropDown, stageDropDown;
  std::shared_ptr<flx::ui::CheckBox> check_mustHitSection, check_changeBPM, check_altAnim;
  std::shared_ptr<flx::ui::NumericStepper> stepperSectionBPM, stepperSusLength, gotoSectionStepper;
  std::shared_ptr<flx::ui::NumericStepper> stepperCopy;
  std::shared_ptr<flx::ui::CheckBox> check_mute_inst, bfClick, opClick;
  /// The "save file as" dialog of the Save buttons.
  ChartSaveDialog saveDialog;

  void create() override;
  void update(double elapsed) override;
  void getEvent(std::string_view id, flx::Basic& sender, const rt::Value& data,
                const std::vector<rt::Value>& params) override;

  // ---- Grid and notes --------------------------------------------------------

  /// Song time from the current section's start of a grid y, and back.
  double getStrumTime(double yPos) const;
  double getYfromStrum(double strumTime) const;
  /// Song time at which the current section starts.
  double sectionStartTime() const;
  bool sectionHasBfNotes(int section) const;
  /// Redraws the current section and the three after it, at the tempo of
  /// the current one.
  void updateGrid();
  /// Draws section curSec + secOffset, placed by the current section's
  /// start and length.
  void addNotesToRender(int curSec, int secOffset = 0);
  /// Places a note at `strum` in `column` of the current section (and its
  /// twin on the other side with TAB held) and selects it.
  void addNote(double strum, int column, bool noClamp = false);
  void removeDuplicates(int section, const rt::Value& keep);
  void deleteNote(const Note& note);
  void selectNote(const Note& note);
  void changeNoteSustain(double delta);
  void setNoteSustain(double value);
  /// Whether setNoteSustain(value) would give the selected note another length.
  bool changesSustain(double value) const;
  void updateNoteUI();
  /// The icons of the two singers, the leading side's lit.
  void updateHeads();
  /// Each section's notes list, in section order.
  rt::Value getNotes() const;
  /// The current section's record.
  rt::Value currentSection() const;

  // ---- Playback and sections -------------------------------------------------

  /// Loads the instrumental (as the engine's music) and the voices of the
  /// song `name`, both paused at the start.
  void loadSong(const std::string& name);
  /// curStep from the instrumental's time and the tempo changes.
  int recalculateSteps();
  void changeSection(int sec = 0, bool updateMusic = true);
  void resetSection(bool songBeginning = false);
  /// Refreshes the Section tab from the current section.
  void updateSectionUI();

  // ---- Files and whole sections ------------------------------------------------

  /// The chart, or its generic fields, offered as a file through the dialog.
  void saveLevel();
  void saveGenericLevel();
  void autosaveSong();
  /// Restart the editor on the autosave, or on the song's chart file at the
  /// chosen difficulty; the chart stays when it cannot be read.
  void loadAutosave();
  void loadJson(const std::string& song);
  void addSection(int lengthInSteps = 16);
  void copySection(int sectionNum = 1);
  void clearSection();
  void clearSectionBF();
  void clearSectionOpp();
  void clearSong();
  void swapSections();
  /// Mirror the directions of one side's notes in the current section.
  void flipBFNotes();
  void flipOppNotes();

 private:
  void makeGrids();
  void makeIcons();
  /// The line between the two halves and the lines between the drawn sections.
  void makeDividers();
  void makeTabs();
  void addSongUI();
  void addSectionUI();
  void addNoteUI();
  void addToolsUI();

  bool mouseInSection() const;
  void placeAtCursor();
  void deleteUnderMouse();
  void selectUnderMouse();
  void dragSustain();
  void resyncSection();
  void snapCursor();
  void transportKeys(double elapsed);
  void sectionKeys();
  void placeAtStrumLine();
  void updateStatusText();
  void noteTicks();
  void playTest();

  bool playing() const;
  double instTime() const;
  /// Moves the instrumental, kept within the song, and the voices to it.
  void scrubTo(double time);
  void pauseTracks();
  void syncVocals();
  bool sectionExists(int section) const;
  std::string offeredFileName() const;
  /// Runs a whole-section operation on the current section, then redraws.
  void editCurrentSection(void (*operation)(const rt::Value& song, int section));
};
