/*
 * Runs the chart editor: it draws part of the song record on a grid, edits the record by mouse,
 * keys and widgets, and plays the instrumental and vocals alongside. _song holds the chart, and
 * the note sprites are only a picture of it that updateGrid throws away and rebuilds. curSection
 * selects the section that edits and time conversions work on. On each update the music's clock
 * gives the step and song position, which move the strum line and, during playback, the section.
 * create must load the song and build the tabs first, because update reads the vocals, the name
 * field and the checkboxes.
 */
#include "ChartingState.h"

#include <algorithm>
#include <cmath>

#include "Conductor.h"
#include "CoolUtil.h"
#include "Paths.h"
#include "PlayState.h"
#include "Section.h"
#include "charting/ChartAutosave.h"
#include "charting/ChartFile.h"
#include "charting/ChartGrid.h"
#include "charting/ChartNotes.h"
#include "charting/ChartReload.h"
#include "charting/ChartSections.h"
#include "charting/ChartTiming.h"
#include "flx/addons/GridOverlay.h"
#include "flx/camera/CameraFrontEnd.h"
#include "flx/core/G.h"
#include "flx/core/Math.h"
#include "flx/core/Save.h"
#include "flx/input/KeyCode.h"
#include "flx/input/Keyboard.h"
#include "flx/input/Mouse.h"
#include "flx/sound/SoundFrontEnd.h"
#include "flx/ui/Button.h"
#include "rt/Num.h"
#include "rt/Str.h"
#include "rt/Trace.h"
#include "sound/SoundEffects.h"

using flx::Key;

namespace {

constexpr double G = ChartingState::GRID_SIZE;
constexpr double sectionRows = ChartGrid::SECTION_ROWS;
// The current section and the three after it.
constexpr int drawnSections = 4;
// Marks notes of the sections after the current one. noteTicks compares against this same value to
// tell them apart, so drawing and ticking must share it.
constexpr double fadedAlpha = 0.4;
constexpr double instrumentalVolume = 0.6;
constexpr double tickVolume = 0.6;

// Stands in when PlayState::SONG holds no record. Its section list is empty; create appends the
// first section.
rt::Value defaultSong() {
  return rt::Value::object({{"song", "Test"},
                            {"notes", rt::Value::array()},
                            {"bpm", 150},
                            {"needsVoices", true},
                            {"player1", "bf"},
                            {"player2", "dad"},
                            {"gf", "gf"},
                            {"stage", "stage"},
                            {"speed", 1},
                            {"validScore", false}});
}

std::shared_ptr<flx::Sprite> solid(double x, double y, int width, int height, flx::Color color) {
  auto sprite = std::make_shared<flx::Sprite>(x, y);
  sprite->makeGraphic(width, height, color);
  return sprite;
}

std::vector<std::string> nameList(const std::string& key) { return CoolUtil::coolTextFile(Paths::text(key)); }

/// The entry of a list chosen by a drop-down's id (its index), or none.
const std::string* entryOfId(const std::vector<std::string>& list, const std::string& id) {
  // Text that is no number, a negative index or one past the end gives null, and the callers then
  // leave their setting as it was.
  const std::optional<int> index = rt::parseInt(id);
  if (!index || *index < 0 || *index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(*index)];
}

}  // namespace

const std::string ChartingState::helpText =
    "LEFT CLICK - Place Notes\nRIGHT CLICK - Delete Notes\nMIDDLE CLICK - Reselect a note.\n\n"
    "SHIFT - Unlock cursor from grid\nALT - Triplets\nCONTROL - 1/32 Notes\nSHIFT + CONTROL - 1/64 Notes\n\n"
    "TAB - Place notes on both sides\nHJKL - Place notes during\n                       playback\n\n"
    "R - Top of section\nSHIFT + R - Song start\n\n"
    "ENTER - Test chart.\nCTRL + ENTER - Test chart from\n                         current section.";

// ---- Building the screen --------------------------------------------------------

void ChartingState::create() {
  flx::G::setDrawFramerate(120);

  auto help = std::make_shared<flx::Text>(10, 30, 0, helpText, 12);
  help->scrollFactor = {0, 0};
  add(help);

  makeGrids();
  makeIcons();
  makeDividers();

  curRenderedNotes = std::make_shared<flx::Group<Note>>();
  curRenderedSustains = std::make_shared<flx::Group<flx::Sprite>>();

  // The code relies on rt::Value handles sharing one record: `sections` here, and the section and
  // note handles further down, are written to directly and the change shows up in _song.
  _song = PlayState::SONG.isObject() ? PlayState::SONG : defaultSong();
  const rt::Value sections = _song["notes"];
  for (std::size_t i = 0; i < sections.size(); ++i) {
    // Everything below writes to the sections: one that is no record would
    // end the editor with an error.
    if (!sections[i].isObject()) {
      TRACE("section ", i, " of the chart is ", sections[i].typeName(), ", not a record; it is edited as an empty one");
      sections.setAt(i, Section().record());
    }
    // A section without a tempo change stores 0, which is also what its BPM stepper then shows.
    if (!sections[i]["changeBPM"].asBool()) sections[i].set("bpm", 0);
  }

  flx::G::mouse().setVisible(true);
  ChartAutosave::bind(_song["song"].asString().value_or(""));

  // Must be set before the first update, because every editing update writes tempBpm back into the
  // song's bpm.
  tempBpm = _song["bpm"].asFloat();
  // Appends a section each time the editor opens, so even an empty chart has a section 0 for the
  // grid and the Section tab to read.
  addSection();
  updateGrid();
  loadSong(_song["song"].asString().value_or(""));
  // updateGrid has just put the current section's tempo into the Conductor. The song's own tempo
  // goes back in before makeTabs, whose BPM stepper starts from Conductor::bpm.
  Conductor::changeBPM(_song["bpm"].asFloat());
  Conductor::mapBPMChanges(_song);

  bpmTxt = std::make_shared<flx::Text>(1000, 50, 0, "", 16);
  bpmTxt->scrollFactor = {0, 0};
  add(bpmTxt);

  dummyArrow = solid(0, 0, GRID_SIZE, GRID_SIZE, flx::Color::WHITE);
  add(dummyArrow);

  strumLine = solid(0, 50, rt::stdInt(flx::G::width() * 0.5), 4, flx::Color(0xFF0000FF));
  add(strumLine);

  // Has to come after the strum line, which the camera is told to follow in here, and before
  // updateHeads, which reads the character drop-downs.
  makeTabs();
  updateHeads();

  add(curRenderedNotes);
  add(curRenderedSustains);

  // A null value means there is no particular note to keep. This tidies every section once, before
  // any editing.
  for (std::size_t j = 0; j < _song["notes"].size(); ++j) removeDuplicates(static_cast<int>(j), rt::Value());

  MusicBeatState::create();
}

void ChartingState::makeGrids() {
  constexpr int width = GRID_SIZE * ChartGrid::COLUMNS;
  constexpr int sectionHeight = GRID_SIZE * ChartGrid::SECTION_ROWS;
  gridBG = flx::GridOverlay::create(GRID_SIZE, GRID_SIZE, width, sectionHeight, true, 0xFFE7E7E7, 0xFFC5C5C5);
  gridBG2 = flx::GridOverlay::create(GRID_SIZE, GRID_SIZE, width, sectionHeight * drawnSections, true, 0xFF515151,
                                     0xFF3D3D3D);
  gridBGOverlay = flx::GridOverlay::create(GRID_SIZE * 4, GRID_SIZE * 4, width, sectionHeight * drawnSections, true,
                                           0xFFFFFFFF, 0xFFB5A5CE);
  gridBGOverlay->blend = flx::BlendMode::MULTIPLY;
  // The order of adding is the order of drawing: the dark grid spans all the drawn sections, the
  // light one covers its top part as the current section, and the overlay tints both in blocks of
  // 4 by 4 cells.
  add(gridBG2);
  add(gridBG);
  add(gridBGOverlay);
}

void ChartingState::makeIcons() {
  leftIcon = std::make_shared<HealthIcon>("bf");
  rightIcon = std::make_shared<HealthIcon>("dad");
  for (const auto& icon : {leftIcon, rightIcon}) {
    icon->scrollFactor = {1, 1};
    icon->iconScale = 0.5;
  }
  // One quarter and three quarters of the grid's width are the middles of its two halves. Taking
  // off a quarter of the icon's width fits the iconScale of 0.5.
  leftIcon->setPosition(gridBG->width / 4 - leftIcon->width / 4, -75);
  rightIcon->setPosition(gridBG->width * 3 / 4 - rightIcon->width / 4, -75);

  constexpr int backSize = 75;
  leftIconBack = solid(leftIcon->x - 2.5, leftIcon->y - 2.5, backSize, backSize, flx::Color(0xFF00AAFF));
  rightIconBack = solid(rightIcon->x - 2.5, rightIcon->y - 2.5, backSize, backSize, flx::Color(0xFF00AAFF));
  // The coloured backs go in before the icons so that they lie behind them. updateHeads shows one
  // back at a time.
  add(leftIconBack);
  add(rightIconBack);
  add(leftIcon);
  add(rightIcon);
}

void ChartingState::makeDividers() {
  // The vertical line parts the two sides; the loop below draws the borders between the sections.
  add(solid(gridBG->x + gridBG->width / 2, 0, 2, rt::stdInt(gridBG2->height), flx::Color::BLACK));
  for (int i = 1; i < drawnSections; ++i) {
    add(solid(gridBG->x, gridBG->y + i * gridBG->height, rt::stdInt(gridBG2->width), 2, flx::Color::BLACK));
  }
}

void ChartingState::makeTabs() {
  UI_box = std::make_shared<flx::ui::TabMenu>(
      std::vector<flx::ui::Tab>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}, {"Tools", "Tools"}},
      true);
  // Tall enough for the widgets placed at 400 and 420 in the Section and
  // Tools tabs, which would otherwise hang below the panel, black on black.
  UI_box->resize(300, 450);
  UI_box->x = flx::G::width() * 0.5;
  UI_box->y = 20;
  add(UI_box);

  addSongUI();
  addSectionUI();
  addNoteUI();
  addToolsUI();
}

void ChartingState::addSongUI() {
  using namespace flx::ui;
  // The field is the source of the song's name: update copies its text into _song on each editing
  // frame, so a name set only in _song would be overwritten.
  typingShit = std::make_shared<InputText>(10, 10, 70, _song["song"].asString().value_or(""), 8);

  auto save = std::make_shared<Button>(110, 8, "Save", [this] { saveLevel(); });
  auto saveGeneric = std::make_shared<Button>(110, save->y + 30, "Save Generic", [this] { saveGenericLevel(); });
  auto reloadSong = std::make_shared<Button>(save->x + save->width + 10, save->y, "Reload Audio",
                                             [this] { loadSong(_song["song"].asString().value_or("")); });
  auto reloadSongJson = std::make_shared<Button>(reloadSong->x, save->y + 30, "Reload JSON", [this] {
    loadJson(rt::toLowerCase(_song["song"].asString().value_or("")));
  });
  auto loadAutosaveBtn =
      std::make_shared<Button>(reloadSongJson->x, reloadSongJson->y + 30, "load autosave", [this] { loadAutosave(); });

  auto stepperBPM = std::make_shared<NumericStepper>(10, 50, 1, 1, 1, 999, 2);
  stepperBPM->setValue(Conductor::bpm);
  // getEvent tells the steppers apart by these names, so a name changed here has to change there
  // too.
  stepperBPM->name = "song_bpm";

  auto stepperSpeed = std::make_shared<NumericStepper>(10, 70, 0.1, 1, 0.1, 25, 1);
  stepperSpeed->setValue(_song["speed"].asFloat());
  stepperSpeed->name = "song_speed";

  const std::vector<std::string> characters = nameList("characterList");
  const std::vector<std::string> gfs = nameList("gfList");
  const std::vector<std::string> stages = nameList("stageList");

  // The labels must stand in the same order as diffList, because only the index comes back. The
  // chosen suffix goes into the offered file name and the JSON reload.
  auto diffDrop = std::make_shared<DropDownMenu>(10, 160, DropDownMenu::itemsByIndex({"Easy", "Normal", "Hard"}),
                                                 [this](const std::string& id) {
                                                   TRACE(id);
                                                   if (const std::string* suffix = entryOfId(diffList, id)) {
                                                     diffDropFinal = *suffix;
                                                   }
                                                 });
  diffDrop->setSelectedLabel("Normal");

  // Each list picks the entry of the chosen index; a character change shows at once.
  const auto setter = [this](std::vector<std::string> list, std::string field, bool heads) {
    return [this, list = std::move(list), field = std::move(field), heads](const std::string& id) {
      if (const std::string* entry = entryOfId(list, id)) _song.set(field, *entry);
      if (heads) updateHeads();
    };
  };
  gfDropDown = std::make_shared<DropDownMenu>(10, 130, DropDownMenu::itemsByIndex(gfs), setter(gfs, "gf", false));
  gfDropDown->setSelectedLabel(_song["gf"].asString().value_or(""));
  stageDropDown =
      std::make_shared<DropDownMenu>(140, 130, DropDownMenu::itemsByIndex(stages), setter(stages, "stage", false));
  stageDropDown->setSelectedLabel(_song["stage"].asString().value_or(""));
  player1DropDown = std::make_shared<DropDownMenu>(10, 100, DropDownMenu::itemsByIndex(characters),
                                                   setter(characters, "player1", true));
  player1DropDown->setSelectedLabel(_song["player1"].asString().value_or(""));
  player2DropDown = std::make_shared<DropDownMenu>(140, 100, DropDownMenu::itemsByIndex(characters),
                                                   setter(characters, "player2", true));
  player2DropDown->setSelectedLabel(_song["player2"].asString().value_or(""));

  auto tab = std::make_shared<TabGroup>("Song");
  for (const std::shared_ptr<flx::Sprite>& widget :
       std::vector<std::shared_ptr<flx::Sprite>>{typingShit, save, saveGeneric, reloadSong, reloadSongJson,
                                                 loadAutosaveBtn, stepperBPM, stepperSpeed, diffDrop, gfDropDown,
                                                 stageDropDown, player1DropDown, player2DropDown}) {
    tab->add(widget);
  }
  UI_box->addGroup(tab);
  UI_box->scrollFactor = {0, 0};
  flx::G::camera()->follow(strumLine);
}

void ChartingState::addSectionUI() {
  using namespace flx::ui;
  const rt::Value first = _song["notes"][0];

  stepperSectionBPM = std::make_shared<NumericStepper>(10, 80, 1, 0, 0, 999, 0);
  stepperSectionBPM->setValue(first["bpm"].asFloat());
  stepperSectionBPM->name = "section_bpm";

  stepperCopy = std::make_shared<NumericStepper>(110, 130, 1, 1, -999, 999, 0);
  auto copyButton =
      std::make_shared<Button>(10, 130, "Copy last section", [this] { copySection(rt::stdInt(stepperCopy->value())); });
  auto clearSectionButton = std::make_shared<Button>(10, 150, "Clear", [this] { clearSection(); });
  auto clearOppButton = std::make_shared<Button>(110, 150, "Clear Opp", [this] { clearSectionOpp(); });
  auto clearBFButton = std::make_shared<Button>(210, 150, "Clear BF", [this] { clearSectionBF(); });
  auto swapSection = std::make_shared<Button>(10, 170, "Swap section", [this] { swapSections(); });
  auto fullClear = std::make_shared<Button>(10, 300, "Full Clear", [this] { clearSong(); });
  auto flipBF = std::make_shared<Button>(10, 200, "Flip BF Notes", [this] { flipBFNotes(); });
  auto flipOpp = std::make_shared<Button>(10, 220, "Flip Opp Notes", [this] { flipOppNotes(); });

  // getEvent recognises checkboxes by their label text and not by `name`, so rewording a caption
  // would cut the box off from its handling.
  check_mustHitSection = std::make_shared<CheckBox>(10, 30, "Must hit section", 100);
  check_mustHitSection->name = "check_mustHit";
  check_mustHitSection->setChecked(first["mustHitSection"].asBool());
  check_altAnim = std::make_shared<CheckBox>(10, 400, "Alt Animation", 100);
  check_altAnim->name = "check_altAnim";
  check_changeBPM = std::make_shared<CheckBox>(10, 60, "Change BPM", 100);
  check_changeBPM->name = "check_changeBPM";

  auto tab = std::make_shared<TabGroup>("Section");
  for (const std::shared_ptr<flx::Sprite>& widget : std::vector<std::shared_ptr<flx::Sprite>>{
           stepperSectionBPM, stepperCopy, check_mustHitSection, check_altAnim, check_changeBPM, copyButton,
           clearSectionButton, clearOppButton, clearBFButton, swapSection, fullClear, flipBF, flipOpp}) {
    tab->add(widget);
  }
  UI_box->addGroup(tab);
}

void ChartingState::addNoteUI() {
  using namespace flx::ui;
  // Clicks go in half steps up to 256 steps, using the step length at the time the tab is built:
  // at 100 ms a step that is 50 ms a click and 25600 ms at most.
  stepperSusLength = std::make_shared<NumericStepper>(10, 10, Conductor::stepCrochet / 2, 0, 0,
                                                      Conductor::stepCrochet * 16 * 16, 0);
  stepperSusLength->setValue(0);
  stepperSusLength->name = "note_susLength";
  // Does nothing: the stepper applies its value as it changes.
  auto applyLength = std::make_shared<Button>(10, 100, "Apply");

  auto tab = std::make_shared<TabGroup>("Note");
  tab->add(stepperSusLength);
  tab->add(applyLength);
  UI_box->addGroup(tab);
}

void ChartingState::addToolsUI() {
  using namespace flx::ui;
  gotoSectionStepper = std::make_shared<NumericStepper>(10, 400, 1, 0, 0, 999, 0);
  gotoSectionStepper->name = "gotoSection";
  auto gotoSectionButton = std::make_shared<Button>(gotoSectionStepper->x, gotoSectionStepper->y + 20, "Go to Section",
                                                    [this] {
                                                      // Seeks the music too. A number with no section
                                                      // behind it is ignored by changeSection, and the
                                                      // stepper returns to 0 either way.
                                                      changeSection(rt::stdInt(gotoSectionStepper->value()), true);
                                                      gotoSectionStepper->setValue(0);
                                                    });

  check_mute_inst = std::make_shared<CheckBox>(10, 10, "Mute Instrumental (in editor)", 100);
  check_mute_inst->callback = [this] {
    if (const auto& music = flx::G::sound().music) music->setVolume(check_mute_inst->checked() ? 0 : 1);
  };
  bfClick = std::make_shared<CheckBox>(10, 30, "BF Note Click", 100);
  opClick = std::make_shared<CheckBox>(10, 50, "Opp Note Click", 100);

  auto tab = std::make_shared<TabGroup>("Tools");
  for (const std::shared_ptr<flx::Sprite>& widget :
       std::vector<std::shared_ptr<flx::Sprite>>{gotoSectionStepper, gotoSectionButton, check_mute_inst, bfClick,
                                                 opClick}) {
    tab->add(widget);
  }
  UI_box->addGroup(tab);
  UI_box->scrollFactor = {0, 0};
  flx::G::camera()->follow(strumLine);
}

// ---- The frame ----------------------------------------------------------------------

void ChartingState::update(double elapsed) {
  // After playTest has asked for the play state, this state still gets updates while the
  // transition runs. Only the base class may act then, so the chart handed over is not edited any
  // more.
  if (leaving) {
    MusicBeatState::update(elapsed);
    return;
  }
  const flx::Keyboard& keys = flx::G::keys();
  // While the name field has the focus, typing letters such as R, W or S must not rewind or scrub
  // the song.
  const bool typing = typingShit->hasFocus();

  curStep = recalculateSteps();
  Conductor::songPosition = instTime();
  _song.set("song", typingShit->text());
  // The line's height is relative to the current section: with a section start of 8000 ms and the
  // song at 9000 ms it stands at the row for 1000 ms.
  strumLine->y = getYfromStrum(Conductor::songPosition - sectionStartTime());

  // Playback has run past the section's 16 steps; section 2, for example, ends at step 48. A
  // missing next section is appended so that recording can go on, and the music is not sought,
  // which would interrupt it.
  if (curStep >= 16 * (curSection + 1) && playing()) {
    TRACE(curStep);
    TRACE(currentSection()["lengthInSteps"].asInt() * (curSection + 1));
    TRACE("DUMBSHIT");
    if (!sectionExists(curSection + 1)) addSection();
    changeSection(curSection + 1, false);
  }

  if (flx::G::mouse().justPressed() && mouseInSection()) placeAtCursor();
  if (flx::G::mouse().justPressedRight()) deleteUnderMouse();
  if (flx::G::mouse().justPressedMiddle()) selectUnderMouse();
  // Runs after placeAtCursor, so a click that places a note starts its drag in the same frame.
  // Both use the dummyArrow position that snapCursor left in the frame before.
  dragSustain();
  resyncSection();
  snapCursor();

  if (keys.justPressed(Key::ENTER)) playTest();
  if (keys.justPressed(Key::E)) changeNoteSustain(Conductor::stepCrochet);
  if (keys.justPressed(Key::Q)) changeNoteSustain(-Conductor::stepCrochet);

  if (!typing) transportKeys(elapsed);

  // The BPM stepper writes to tempBpm, and the record takes it from here. Setting _song's bpm
  // anywhere else lasts until this line.
  _song.set("bpm", tempBpm);

  sectionKeys();
  updateStatusText();
  if (playing()) placeAtStrumLine();
  noteTicks();

  // changeSection raises this flag to silence noteTicks for the frame, so it may be cleared only
  // after noteTicks has run.
  justChanged = false;
  MusicBeatState::update(elapsed);
}

bool ChartingState::mouseInSection() const {
  const flx::Mouse& mouse = flx::G::mouse();
  // The bounds are strict, and the height follows the section's own lengthInSteps: a section of
  // length 0 has no inside at all.
  return mouse.x() > gridBG->x && mouse.x() < gridBG->x + gridBG->width && mouse.y() > gridBG->y &&
         mouse.y() < gridBG->y + currentSection()["lengthInSteps"].asInt() * G;
}

void ChartingState::placeAtCursor() {
  // The row comes from the snapped arrow and the column from the raw mouse position: 3.5 cells
  // from the left is column 3. getStrumTime counts from the section's start, so that start is
  // added.
  addNote(getStrumTime(dummyArrow->y) + sectionStartTime(), rt::floorInt(flx::G::mouse().x() / G));
  holding = true;
}

void ChartingState::deleteUnderMouse() {
  // The hits are collected first because deleteNote rebuilds curRenderedNotes, which must not
  // happen during the walk over it. The shared pointers keep the old sprites alive until the loop
  // below is done.
  std::vector<std::shared_ptr<Note>> under;
  curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) {
    if (flx::G::mouse().overlaps(*note)) under.push_back(note);
  });
  if (under.empty()) return;
  TRACE("Overlapping Notes");
  for (const auto& note : under) deleteNote(*note);
}

void ChartingState::selectUnderMouse() {
  std::shared_ptr<Note> first;
  curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) {
    // Only the first hit counts. The selection waits until the walk is over, since selectNote
    // redraws the group.
    if (!first && flx::G::mouse().overlaps(*note)) first = note;
  });
  if (!first) return;
  TRACE("Overlapping Notes");
  selectNote(*first);
}

void ChartingState::dragSustain() {
  const flx::Mouse& mouse = flx::G::mouse();
  if (holding && (mouse.pressed() || mouse.justPressed())) {
    const double start = curSelectedNote.isArray() ? curSelectedNote[0].asFloat() : 0;
    // The sustain reaches from the note's time to the cursor's row: a note at 8000 with the cursor
    // at 8300 gets 300. A cursor above the note gives a negative length, which is stored as 0.
    const double length = getStrumTime(dummyArrow->y) + sectionStartTime() - start;
    // Most frames of a drag stay on one row: one that leaves the note's
    // length as it is edits nothing, and the grid drawn for it still holds.
    if (changesSustain(length)) setNoteSustain(length);
  } else {
    holding = false;
  }
}

void ChartingState::resyncSection() {
  // Corrects the section only while playing and only on a step that is a multiple of 16. With
  // curSection 3, which starts at step 48, step 32 leads back to section 2; each call moves by one
  // section at most.
  if (curStep == 16 * curSection || rt::modInt(curStep, 16) != 0 || !playing()) return;
  if (curStep < 16 * curSection) {
    changeSection(curSection - 1, false);
  } else if (curStep > 16 * curSection) {
    changeSection(curSection + 1, false);
  }
}

void ChartingState::snapCursor() {
  const flx::Mouse& mouse = flx::G::mouse();
  if (!mouseInSection()) return;
  const flx::Keyboard& keys = flx::G::keys();
  // Outside the section the arrow keeps its last place. Inside, x is floored to a whole column,
  // while y depends on the modifier keys handed to snapY.
  dummyArrow->x = rt::floorInt(mouse.x() / G) * G;
  dummyArrow->y = ChartGrid::snapY(
      mouse.y(), {keys.pressed(Key::CONTROL), keys.pressed(Key::SHIFT), keys.pressed(Key::ALT)});
}

void ChartingState::transportKeys(double elapsed) {
  const flx::Keyboard& keys = flx::G::keys();
  const auto& music = flx::G::sound().music;

  if (keys.justPressed(Key::SPACE)) {
    // Both tracks start and stop together. Without loaded music playing() is false, so only the
    // vocals are started.
    if (playing()) {
      pauseTracks();
    } else {
      vocals->play();
      if (music) music->play();
    }
  }

  if (keys.justPressed(Key::R)) resetSection(keys.pressed(Key::SHIFT));

  const int wheel = flx::G::mouse().wheel();
  if (wheel != 0) {
    pauseTracks();
    // Stops scrolling further once the strum line has left the drawn sections on that side;
    // scrolling back remains possible.
    const bool blocked = (wheel > 0 && strumLine->y < gridBG->y) ||
                         (wheel < 0 && strumLine->y > gridBG2->y + gridBG2->height);
    // One notch is 0.4 of a step: at 100 ms a step, a wheel value of 1 rewinds by 40 ms. scrubTo
    // keeps the result within the track.
    if (!blocked) scrubTo(instTime() - Conductor::stepCrochet * wheel * 0.4);
    syncVocals();
  }

  if (keys.anyPressed({Key::W, Key::S, Key::UP, Key::DOWN})) {
    pauseTracks();
    // Seconds become milliseconds, so holding a key scrubs at playing speed, or 2.5 times that
    // with SHIFT: a frame of 0.016 s moves 16 or 40 ms.
    const double dt = elapsed * (keys.pressed(Key::SHIFT) ? 2500 : 1000);
    // Up wins when keys of both directions are held. The line is held between the top of the
    // current section and the bottom of the last drawn one.
    if (keys.anyPressed({Key::W, Key::UP})) {
      if (strumLine->y > gridBG->y) scrubTo(instTime() - dt);
    } else if (strumLine->y < gridBG2->y + gridBG2->height) {
      scrubTo(instTime() + dt);
    }
    syncVocals();
  }
}

void ChartingState::sectionKeys() {
  const flx::Keyboard& keys = flx::G::keys();
  const int shift = keys.pressed(Key::SHIFT) ? 4 : 1;
  // A jump to a section that does not exist is ignored by changeSection, so SHIFT near either end
  // of the chart may not move at all.
  if (keys.anyJustPressed({Key::D, Key::RIGHT})) changeSection(curSection + shift);
  if (keys.anyJustPressed({Key::A, Key::LEFT})) changeSection(curSection - shift);
}

void ChartingState::updateStatusText() {
  using flx::Math::roundDecimal;
  const std::string separator = "\t/ ";
  const double length = flx::G::sound().music ? flx::G::sound().music->length() : 0;
  // The position and length appear twice, in whole milliseconds and then in seconds with two
  // decimals: 83456 is followed by 83.46.
  bpmTxt->setText(rt::formatFloat(roundDecimal(Conductor::songPosition, 0)) + separator +
                  rt::formatFloat(roundDecimal(length, 0)) + "\n" +
                  rt::formatFloat(roundDecimal(Conductor::songPosition / 1000, 2)) + separator +
                  rt::formatFloat(roundDecimal(length / 1000, 2)) + "\nSection: " + std::to_string(curSection) +
                  "\ncurBeat: " + std::to_string(curBeat) + "\ncurStep: " + std::to_string(curStep));
}

void ChartingState::placeAtStrumLine() {
  const flx::Keyboard& keys = flx::G::keys();
  const bool mustHit = currentSection()["mustHitSection"].asBool();
  const std::array<int, 4> directionKeys = {Key::H, Key::J, Key::K, Key::L};
  for (int k = 0; k < 4; ++k) {
    if (!keys.justPressed(directionKeys[static_cast<std::size_t>(k)])) continue;
    // Takes the strum line's lower edge down to the start of its cell: with 40-pixel cells, an
    // edge at 130 gives row 120.
    const double row = rt::floorInt((strumLine->y + strumLine->height) / G) * G;
    // The four keys write to the player's side: in a must-hit section that is the right half, so J
    // gives column 5, otherwise column 1. addNote turns the column into the stored lane.
    addNote(getStrumTime(row) + sectionStartTime(), mustHit ? k + 4 : k);
  }
}

void ChartingState::noteTicks() {
  if ((!bfClick->checked() && !opClick->checked()) || justChanged) return;
  const rt::Value section = currentSection();
  curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) {
    if (ChartSections::isPlayerLane(section, note->absoluteNumber)) note->editorBFNote = true;
    // The line has passed a note that is not marked as played yet. Which checkbox decides about
    // the tick depends on the side the note belongs to.
    if (strumLine->y > note->y && !note->playedEditorClick && playing()) {
      const bool wanted = note->editorBFNote ? bfClick->checked() : opClick->checked();
      if (wanted) playSound("tick", tickVolume);
    }
    // Only notes of the current section, drawn at full alpha, keep the mark up to date. Moving the
    // line back above a note clears its mark, so it can tick again.
    if (note->alpha() != fadedAlpha) {
      if (note->y > strumLine->y) note->playedEditorClick = false;
      if (strumLine->y > note->y) note->playedEditorClick = true;
    }
  });
}

void ChartingState::playTest() {
  PlayState::SONG = _song;
  if (const auto& music = flx::G::sound().music) music->stop();
  vocals->stop();
  ChartAutosave::bindGameSlot();
  PlayState::sectionStart = false;
  if (flx::G::keys().pressed(Key::CONTROL) && curSection >= 1) {
    PlayState::sectionStart = true;
    // Seeks the music to the section's start first, because the start time below is read from its
    // clock.
    changeSection(curSection, true);
    PlayState::sectionStartPoint = curSection;
    // A section with player notes starts one beat early, to give time to react: a start of 8000 ms
    // at 500 ms a beat becomes 7500.
    PlayState::sectionStartTime = instTime() - (sectionHasBfNotes(curSection) ? Conductor::crochet : 0);
  }
  leaving = true;
  UI_box->active = false;  // no widget takes a click while the transition plays
  switchState(std::make_shared<PlayState>());
}

// ---- Widget events --------------------------------------------------------------------

void ChartingState::getEvent(std::string_view id, flx::Basic& sender, const rt::Value& /*data*/,
                             const std::vector<rt::Value>& /*params*/) {
  if (id == flx::ui::CheckBox::CLICK_EVENT) {
    auto* check = dynamic_cast<flx::ui::CheckBox*>(&sender);
    if (!check) return;
    const std::string& label = check->label().text();
    const rt::Value section = currentSection();
    if (label == "Alt Animation") {
      section.set("altAnim", check->checked());
    } else if (label == "Change BPM") {
      section.set("changeBPM", check->checked());
    } else if (label == "Must hit section") {
      // The flag has to be stored before updateHeads, which reads it back from the record to
      // choose the highlighted icon.
      section.set("mustHitSection", check->checked());
      updateHeads();
      swapSections();
    }
  } else if (id == flx::ui::NumericStepper::CHANGE_EVENT) {
    auto* stepper = dynamic_cast<flx::ui::NumericStepper*>(&sender);
    if (!stepper) return;
    const double value = stepper->value();
    if (stepper->name == "song_speed") {
      _song.set("speed", value);
    } else if (stepper->name == "song_bpm") {
      tempBpm = value;
      Conductor::mapBPMChanges(_song);
      Conductor::changeBPM(value);
    } else if (stepper->name == "note_susLength") {
      // curSelectedNote is the entry inside the section's note list, so this changes the chart
      // itself. The redraw then shows the new bar.
      if (curSelectedNote.isArray()) curSelectedNote.setAt(2, value);
      updateGrid();
      autosaveSong();
    } else if (stepper->name == "section_bpm") {
      Conductor::mapBPMChanges(_song);
      currentSection().set("bpm", value);
      updateGrid();
      autosaveSong();
    }
  }
}

// Carries the record's values into the widgets of the Section tab. It has to follow a change of
// curSection, or the tab would go on showing the section before.
void ChartingState::updateSectionUI() {
  const rt::Value section = currentSection();
  check_mustHitSection->setChecked(section["mustHitSection"].asBool());
  check_altAnim->setChecked(section["altAnim"].asBool());
  check_changeBPM->setChecked(section["changeBPM"].asBool());
  stepperSectionBPM->setValue(section["bpm"].asFloat());
  updateHeads();
}

// ---- Grid and notes -------------------------------------------------------------------

rt::Value ChartingState::currentSection() const { return _song["notes"][static_cast<std::size_t>(curSection)]; }

bool ChartingState::sectionExists(int section) const {
  // The sign is tested before the cast, since a negative number turned into size_t would become a
  // huge index.
  return section >= 0 && static_cast<std::size_t>(section) < _song["notes"].size();
}

// Gives a time within the current section; callers add sectionStartTime() to get the song time.
double ChartingState::getStrumTime(double yPos) const {
  return ChartGrid::strumTimeOfY(yPos, gridBG->y, gridBG->height, Conductor::stepCrochet);
}

// The opposite direction, and it also expects a time counted from the section's start.
double ChartingState::getYfromStrum(double strumTime) const {
  return ChartGrid::yOfStrumTime(strumTime, gridBG->y, gridBG->height, Conductor::stepCrochet);
}

// Added up from the first section on each call, so a tempo change in an earlier section moves this
// start at once.
double ChartingState::sectionStartTime() const { return ChartTiming::sectionStartTime(_song, curSection); }

bool ChartingState::sectionHasBfNotes(int section) const {
  return ChartNotes::hasPlayerNotes(_song["notes"][static_cast<std::size_t>(section)]);
}

// Rebuilds the sprites from the record, so Note pointers taken before a call no longer belong to
// the grid. Call it after any edit that has to be seen.
void ChartingState::updateGrid() {
  curRenderedNotes->clear();
  curRenderedSustains->clear();

  // Must come before the notes are placed: the conversion between time and height uses the
  // Conductor's step length, which has to be the current section's.
  Conductor::changeBPM(ChartTiming::tempoOf(_song, curSection));

  for (int k = 0; k < drawnSections; ++k) {
    // Near the end of the chart there are fewer sections to draw, and the rest of the dark grid
    // stays empty.
    if (sectionExists(curSection + k)) addNotesToRender(curSection, k);
  }
}

void ChartingState::addNotesToRender(int curSec, int secOffset) {
  const rt::Value section = _song["notes"][static_cast<std::size_t>(curSec + secOffset)];
  const bool mustHit = section["mustHitSection"].asBool();
  const double start = sectionStartTime();
  const double sectionLength = ChartTiming::drawnLength(currentSection()) * Conductor::stepCrochet;
  const rt::Value entries = section["sectionNotes"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const rt::Value entry = entries[i];
    const int lane = ChartNotes::laneOf(entry);
    // A note with an invalid lane is not drawn, but its entry stays in the record.
    if (!ChartNotes::validLane(lane)) continue;
    const double time = entry[0].asFloat();
    const double sustain = entry[2].asFloat();

    auto note = std::make_shared<Note>(time, lane % 4, true);
    // The sprite itself gets the direction 0 to 3. The full lane is kept here because deleteNote
    // and selectNote find the entry by it.
    note->absoluteNumber = lane;
    note->sustainLength = sustain;
    note->setGraphicSize(G, G);
    note->updateHitbox();
    // laneOfColumn turns a column into a lane in addNote and a lane into a column here, so the
    // mapping has to stay its own inverse; otherwise notes would show up in another column than
    // the one clicked.
    note->x = rt::stdInt(std::floor(ChartGrid::laneOfColumn(mustHit, lane) * G));
    // The time is folded into one section and then moved down by whole sections. At 100 ms a step
    // and 16 steps, with the current start at 8000, a note at 9900 in the next section gives 1900
    // mod 1600 = 300 ms, one section further down.
    note->y = getYfromStrum(rt::modFloat(time - start, sectionLength)) + secOffset * G * sectionRows;
    if (secOffset != 0) note->setAlpha(fadedAlpha);
    // The selected note is recognised by its time, lane and length, not by its sprite, so the glow
    // survives each rebuild.
    if (curSelectedNote.isArray() && curSelectedNote[0] == entry[0] && curSelectedNote[1] == entry[1] &&
        curSelectedNote[2] == entry[2]) {
      note->glow();
    }
    curRenderedNotes->add(note);

    if (sustain > 1) {
      // Never taller than the drawn sections: a chart's sustain may be any length.
      const double height = std::min(flx::Math::remapToRange(sustain, 0, sectionRows * Conductor::stepCrochet, 0,
                                                             gridBG->height),
                                     gridBG2->height);
      // The bar is 8 pixels wide, centred in the column, and begins right below the note's cell.
      auto bar = solid(note->x + G * 0.5 - 4, note->y + G, 8, rt::stdInt(std::floor(height)),
                       strumColors[static_cast<std::size_t>(lane % 4)]);
      if (secOffset != 0) bar->setAlpha(fadedAlpha);
      curRenderedSustains->add(bar);
    }
  }
}

void ChartingState::addNote(double strum, int column, bool noClamp) {
  const rt::Value section = currentSection();
  const int lane = ChartGrid::laneOfColumn(section["mustHitSection"].asBool(), column);
  if (!noClamp) {
    // Raised to the section's start in whole milliseconds, at once.
    const double start = sectionStartTime();
    // A section start of 1000.4 and a strum of 998.9 are 1.5 apart; rounded up that adds 2 and
    // gives 1000.9. The note ends up less than 1 ms after the start.
    if (strum < start) strum += std::ceil(start - strum);
  }
  const rt::Value notes = section["sectionNotes"];
  curSelectedNote = rt::Value::array({strum, lane, 0});
  // The list and curSelectedNote now hold the same entry, which is how a later drag or stepper
  // change reaches the chart.
  notes.push(curSelectedNote);
  // The partner goes to the same direction on the other side: lane 1 gives 5, lane 6 gives 2.
  if (flx::G::keys().pressed(Key::TAB)) notes.push(rt::Value::array({strum, (lane + 4) % 8, 0}));
  // The new note is passed as the one to keep, so that the selection still points at an entry of
  // the list.
  removeDuplicates(curSection, curSelectedNote);
  TRACE(strum);
  TRACE(curSection);
  updateGrid();
  if (curSelectedNote.isArray()) stepperSusLength->setValue(curSelectedNote[2].asFloat());
  autosaveSong();
}

void ChartingState::removeDuplicates(int section, const rt::Value& keep) {
  ChartNotes::removeDuplicates(_song["notes"][static_cast<std::size_t>(section)], keep);
}

void ChartingState::deleteNote(const Note& note) {
  const rt::Value section = currentSection();
  const rt::Value entries = section["sectionNotes"];
  // Builds a new list without the matches, so no index shifts during the loop, and every entry
  // that matches goes. Times are compared loosely, lanes exactly.
  rt::Value kept = rt::Value::array();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const rt::Value entry = entries[i];
    const bool matches =
        ChartNotes::approxEqual(entry[0].asFloat(), note.strumTime, 3) && entry[1] == rt::Value(note.absoluteNumber);
    if (!matches) kept.push(entry);
  }
  section.set("sectionNotes", kept);
  updateGrid();
}

void ChartingState::selectNote(const Note& note) {
  const rt::Value entries = currentSection()["sectionNotes"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const rt::Value entry = entries[i];
    // Compares the length as well, to tell apart notes that share time and lane. If several match,
    // the last one is selected; if none does, the earlier selection stays.
    if (ChartNotes::approxEqual(entry[0].asFloat(), note.strumTime, 3) && entry[1] == rt::Value(note.absoluteNumber) &&
        ChartNotes::approxEqual(entry[2].asFloat(), note.sustainLength, 3)) {
      curSelectedNote = entry;
    }
  }
  updateGrid();
  if (curSelectedNote.isArray()) stepperSusLength->setValue(curSelectedNote[2].asFloat());
}

void ChartingState::changeNoteSustain(double delta) {
  if (curSelectedNote.isArray() && !curSelectedNote[2].isNull()) {
    // Shortening stops at 0: a sustain of 50 changed by -100 becomes 0.
    curSelectedNote.setAt(2, std::max(curSelectedNote[2].asFloat() + delta, 0.0));
    updateNoteUI();
  }
  updateGrid();
}

// Clamps the value just as setNoteSustain does, so the two have to stay alike. Otherwise dragging
// above the note would count as a change on every frame and redraw the grid each time.
bool ChartingState::changesSustain(double value) const {
  return curSelectedNote.isArray() && !curSelectedNote[2].isNull() &&
         curSelectedNote[2] != rt::Value(std::max(value, 0.0));
}

void ChartingState::setNoteSustain(double value) {
  if (curSelectedNote.isArray() && !curSelectedNote[2].isNull()) {
    curSelectedNote.setAt(2, std::max(value, 0.0));
    updateNoteUI();
  }
  updateGrid();
}

void ChartingState::updateNoteUI() {
  if (curSelectedNote.isArray()) stepperSusLength->setValue(curSelectedNote[2].asFloat());
}

void ChartingState::updateHeads() {
  // The left icon is player2, the opponent's side, and the right one is player1. The labels of the
  // drop-downs serve as the icons' animation names.
  leftIcon->animation.play(player2DropDown->selectedLabel());
  rightIcon->animation.play(player1DropDown->selectedLabel());
  const bool mustHit = currentSection()["mustHitSection"].asBool();
  leftIconBack->setAlpha(mustHit ? 0 : 1);
  rightIconBack->setAlpha(mustHit ? 1 : 0);
}

// Returns one note list per section, in section order, so the outer index is the section number.
rt::Value ChartingState::getNotes() const {
  rt::Value lists = rt::Value::array();
  const rt::Value sections = _song["notes"];
  for (std::size_t i = 0; i < sections.size(); ++i) lists.push(sections[i]["sectionNotes"]);
  return lists;
}

// ---- Playback and sections ---------------------------------------------------------------

bool ChartingState::playing() const {
  const auto& music = flx::G::sound().music;
  return music && music->playing();
}

// Without loaded music the clock reads 0, which puts the step count and the strum line
// calculations at the song's start.
double ChartingState::instTime() const {
  const auto& music = flx::G::sound().music;
  return music ? music->time() : 0;
}

void ChartingState::scrubTo(double time) {
  const auto& music = flx::G::sound().music;
  if (!music) return;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow.
  music->setTime(std::clamp(time, 0.0, std::max(music->length(), 0.0)));
}

void ChartingState::pauseTracks() {
  if (const auto& music = flx::G::sound().music) music->pause();
  vocals->pause();
}

// The instrumental is the master clock. Call this after each seek, or the vocals would play from
// their old position.
void ChartingState::syncVocals() { vocals->setTime(instTime()); }

void ChartingState::loadSong(const std::string& name) {
  flx::SoundFrontEnd& sound = flx::G::sound();
  if (sound.music) sound.music->stop();
  flx::Sound& music = sound.playMusic(Paths::music(name + "_Inst"), instrumentalVolume);

  // "Reload Audio" comes through here again, so the vocals of the previous load are destroyed
  // before new ones take their place.
  if (vocals) vocals->destroy();
  vocals = std::make_shared<flx::Sound>();
  vocals->loadEmbedded(Paths::music(name + "_Voices"));
  sound.list.add(vocals);

  // Both tracks are left paused with the vocals at the instrumental's time, ready for SPACE.
  music.pause();
  vocals->play();
  vocals->pause();
  syncVocals();

  // The music is held by the sound front end and not by this state. The weak pointer lets the
  // callback do nothing if the editor is already gone, without keeping it alive.
  std::weak_ptr<flx::Basic> self = weak_from_this();
  music.onComplete = [self] {
    auto state = std::static_pointer_cast<ChartingState>(self.lock());
    if (!state) return;
    state->vocals->pause();
    state->vocals->setTime(0);
    if (const auto& instrumental = flx::G::sound().music) {
      instrumental->pause();
      instrumental->setTime(0);
    }
    state->changeSection();
  };
}

int ChartingState::recalculateSteps() {
  TempoChange lastChange;
  const double time = instTime();
  for (const TempoChange& change : Conductor::bpmChangeMap) {
    // The last change before the current time wins, so the map must be in time order. With a
    // change at step 64 and 8000 ms, and 100 ms a step, a time of 8250 gives 64 + 2 = 66.
    if (time > change.songTime) lastChange = change;
  }
  // Added wide, as the beat states count: a chart's steps may pass the Int range.
  curStep = static_cast<int>(lastChange.stepTime + rt::floorInt((time - lastChange.songTime) / Conductor::stepCrochet));
  updateBeat();
  return curStep;
}

void ChartingState::changeSection(int sec, bool updateMusic) {
  justChanged = true;
  TRACE("changing section", sec);
  // A missing section leaves position, grid and music as they are; callers such as the keys and
  // the "Go to Section" button rely on that for numbers out of range.
  if (!sectionExists(sec)) return;
  curSection = sec;
  updateGrid();
  // Playback that crosses a border passes false, so the running tracks are not paused or sought.
  if (updateMusic) {
    pauseTracks();
    if (const auto& music = flx::G::sound().music) music->setTime(sectionStartTime());
    syncVocals();
    updateCurStep();
  }
  updateGrid();
  updateSectionUI();
}

void ChartingState::resetSection(bool songBeginning) {
  updateGrid();
  pauseTracks();
  const auto& music = flx::G::sound().music;
  if (music) music->setTime(sectionStartTime());
  // With SHIFT the seek to 0 replaces the one to the section's start. curSection has to change
  // before the calls below, which redraw the grid and the tab for it.
  if (songBeginning) {
    if (music) music->setTime(0);
    curSection = 0;
  }
  syncVocals();
  updateCurStep();
  updateGrid();
  updateSectionUI();
}

// ---- Files and whole sections ----------------------------------------------------------

void ChartingState::saveLevel() { saveDialog.save(ChartFile::text(_song), offeredFileName()); }

// Writes a converted record and leaves _song as the source for further editing. The offered file
// name is the same as for a normal save.
void ChartingState::saveGenericLevel() {
  saveDialog.save(ChartFile::text(ChartFile::genericRecord(_song)), offeredFileName());
}

// Joins the song's name with the suffix last picked in the difficulty list.
std::string ChartingState::offeredFileName() const {
  return ChartFile::defaultFileName(_song["song"].asString().value_or(""), diffDropFinal);
}

void ChartingState::autosaveSong() { ChartAutosave::autosaveSong(_song); }

void ChartingState::loadAutosave() { ChartReload::loadAutosave(); }

void ChartingState::loadJson(const std::string& song) { ChartReload::loadJson(song, diffDropFinal); }

void ChartingState::addSection(int lengthInSteps) { ChartSections::addSection(_song, lengthInSteps); }

void ChartingState::copySection(int sectionNum) {
  ChartSections::copySection(_song, curSection, sectionNum, Conductor::stepCrochet);
  // Copied notes can land on ones that are already there, so duplicates are removed before the
  // redraw, with no particular note to keep.
  removeDuplicates(curSection, rt::Value());
  updateGrid();
}

void ChartingState::clearSection() { editCurrentSection(ChartSections::clearSection); }
void ChartingState::clearSectionBF() { editCurrentSection(ChartSections::clearSectionBF); }
void ChartingState::clearSectionOpp() { editCurrentSection(ChartSections::clearSectionOpp); }
void ChartingState::swapSections() { editCurrentSection(ChartSections::swapSections); }
void ChartingState::flipBFNotes() { editCurrentSection(ChartSections::flipBFNotes); }
void ChartingState::flipOppNotes() { editCurrentSection(ChartSections::flipOppNotes); }

void ChartingState::clearSong() {
  ChartSections::clearSong(_song);
  updateGrid();
}

// Runs one whole-section operation on the current section and redraws, since the sprites do not
// follow the record by themselves. A plain function pointer is enough because the operations get
// all they need as arguments.
void ChartingState::editCurrentSection(void (*operation)(const rt::Value& song, int section)) {
  operation(_song, curSection);
  updateGrid();
}
