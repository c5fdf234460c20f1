/*
 * Drives the chart editor with simulated clicks, keys and frames, and checks what becomes of the
 * chart, the drawn grid, the music position and the play-test. A test usually opens a chart, sends
 * input through h, steps frames so that the editor takes it in, and then reads the notes back as
 * compact JSON text. The charts run at 150 BPM, so a step is 100 ms, a grid row, and a section of
 * sixteen steps is 1600 ms. Lanes 0 to 3 belong to the side the section follows: in a must-hit
 * section they are the player's and sit in columns 4 to 7, otherwise lane and column are the same
 * number.
 */
#include "ChartingState.h"

#include <gtest/gtest.h>

#include "source/ChartingStateTest.h"

namespace {

using flx::Key;
using namespace chartingtest;

// ---- Opening ---------------------------------------------------------------------

TEST_F(ChartingStateTest, EachOpeningAppendsOneEmptySectionAndSectionsWithoutATempoChangeReadBpmZero) {
  // The editor works on this very value, so what opening adds can be read back through song
  // without going through the editor.
  rt::Value song = chart({section(true), section(false)});
  song["notes"][1].set("changeBPM", true);
  song["notes"][1].set("bpm", 200);
  open(song);
  ASSERT_EQ(sections(), 3);
  EXPECT_EQ(rt::writeJson(song["notes"][2]),
            R"({"lengthInSteps":16,"bpm":150,"changeBPM":false,"mustHitSection":true,"sectionNotes":[],)"
            R"("typeOfSection":0,"altAnim":false})");
  // The type is checked on its own because the written text is the same for 0 and 0.0.
  EXPECT_TRUE(song["notes"][0]["bpm"].isInt());
  EXPECT_EQ(song["notes"][0]["bpm"].asInt(), 0);
  EXPECT_EQ(song["notes"][1]["bpm"].asInt(), 200);
  // The section appended by the first opening does not stop the second from adding another,
  // although it is still empty.
  open(song);
  EXPECT_EQ(sections(), 4);

  // With no chart set, the editor starts on one of its own, named "Test", with just the appended
  // section.
  PlayState::SONG = rt::Value();
  editor = enter(std::make_shared<ChartingState>());
  EXPECT_EQ(editor->_song["song"].asString(), "Test");
  EXPECT_EQ(sections(), 1);
}

TEST_F(ChartingStateTest, TheGridShowsTheOpponentLeftAndThePlayerRightWithTheFollowingSectionsFaded) {
  // Only the 800 ms note has a sustain, so one bar is expected. Section 1 is not must-hit, which
  // puts its lane 0 in column 0, while lane 0 of section 0 is in column 4.
  open(chart({section(true, "[[0, 0, 0], [800, 5, 250]]"), section(false, "[[1600, 0, 0]]")}));
  std::vector<std::string> drawn;
  editor->curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) {
    drawn.push_back(rt::formatFloat(note->x) + "," + rt::formatFloat(note->y) + "," + rt::formatFloat(note->alpha()));
  });
  // Player lane 0 in column 4, opponent lane 5 in column 1 eight rows down,
  // and the next section's opponent lane 0 in column 0, sixteen rows further.
  EXPECT_EQ(drawn, (std::vector<std::string>{"160,0,1", "40,320,1", "0,640,0.4"}));
  ASSERT_EQ(editor->curRenderedSustains->members.size(), 1u);
  const auto& bar = editor->curRenderedSustains->members[0];
  // Column 1 starts at 40 and its middle is 20 further; the bar begins 4 to the left of that
  // middle. It hangs from the bottom of the note's cell, 320 + 40, and its 2.5 steps times 40
  // pixels make a height of 100.
  EXPECT_DOUBLE_EQ(bar->x, 40 + 20 - 4);
  EXPECT_DOUBLE_EQ(bar->y, 360);
  EXPECT_DOUBLE_EQ(bar->height, 100);  // 250 ms at 100 ms a step
}

// ---- Placing, selecting, deleting ----------------------------------------------

TEST_F(ChartingStateTest, ALeftClickPlacesAtTheSnappedRowInTheColumnUnderThePointerAndSelectsIt) {
  open(chart({section(true)}));
  clickCell(1, 3);  // the opponent's down: lane 5 of a must-hit section
  EXPECT_EQ(notesText(0), "[[300,5,0]]");
  // A placed note goes to the front of the section's list, so the newest is at index 0 whatever
  // its time.
  EXPECT_EQ(editor->curSelectedNote, notesOf(0)[0]);

  h.pressFlxKey(Key::CONTROL);
  // The middle of column 6 is the player's lane 2. With Control held, row 4.6 snaps to 4.5, which
  // is 450 ms.
  clickAt(6.5 * G, 4.6 * G);  // halves: row 4.5
  h.releaseFlxKey(Key::CONTROL);
  EXPECT_EQ(notesText(0), "[[450,2,0],[300,5,0]]");
}

TEST_F(ChartingStateTest, ClicksBelowAShortSectionPlaceNothingAndLeaveTheCursor) {
  open(chart({section(true, "[]", 8)}));
  // The cursor is first put on a row inside the section's eight, so that a move caused by the
  // click on row 9 would show in both coordinates.
  pointAt(2.5 * G, 5.5 * G);
  EXPECT_DOUBLE_EQ(editor->dummyArrow->y, 5 * G);
  clickCell(3, 9);
  EXPECT_EQ(notesText(0), "[]");
  EXPECT_DOUBLE_EQ(editor->dummyArrow->x, 2 * G);
  EXPECT_DOUBLE_EQ(editor->dummyArrow->y, 5 * G);
}

TEST_F(ChartingStateTest, ANoteWithinSixMillisecondsOfAnotherOnItsLaneReplacesItAndTabAddsTheOtherSide) {
  // Lane and column agree here, so the click lands on lane 2 at 200 ms. The note at 203 is 3 ms
  // away on the same lane and goes; the one at 290 is on another lane and stays. Tab adds the twin
  // four lanes up.
  open(chart({section(false, "[[203, 2, 0], [290, 1, 0]]")}));
  h.pressFlxKey(Key::TAB);
  clickCell(2, 2);
  h.releaseFlxKey(Key::TAB);
  // The new note first, its twin on lane 6, the old lane-2 note 3 ms away gone.
  EXPECT_EQ(notesText(0), "[[200,2,0],[290,1,0],[200,6,0]]");
}

TEST_F(ChartingStateTest, RightClickDeletesTheCurrentSectionsNoteMiddleClickSelectsAndFadedNotesAreLeftAlone) {
  // The note at 1600 ms is drawn at row 16, below the current section's sixteen rows, so a click
  // can reach it on screen without it being part of the current section.
  open(chart({section(false, "[[0, 0, 0], [500, 3, 0]]"), section(false, "[[1600, 1, 0]]")}));
  clickCell(3, 5, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(editor->curSelectedNote, notesOf(0)[1]);
  EXPECT_TRUE(h.hasTrace("Overlapping Notes"));

  clickCell(1, 16, SDL_BUTTON_RIGHT);  // the following section's note, drawn faded
  clickCell(1, 16, SDL_BUTTON_MIDDLE);
  EXPECT_EQ(notesText(1), "[[1600,1,0]]");
  // The selection made in section 0 survives the middle click on the faded note.
  EXPECT_EQ(editor->curSelectedNote, notesOf(0)[1]);

  clickCell(0, 0, SDL_BUTTON_RIGHT);
  EXPECT_EQ(notesText(0), "[[500,3,0]]");
}

TEST_F(ChartingStateTest, DraggingAfterAPlacementStretchesItsSustainAndEAndQStepIt) {
  open(chart({section(false)}));
  const ScreenPoint start = pointAt(0.5 * G, 2.5 * G);
  h.pressMouse();
  h.step();
  // The pointer moves in screen pixels from the point where the button went down; three grid cells
  // stand for three steps, or 300 ms of sustain.
  h.moveMouse(start.x, start.y + 3 * ChartingState::GRID_SIZE);
  // Two frames are needed: the cursor reaches the new row in one, and the sustain is taken from
  // the cursor in the next.
  h.step();
  h.step();
  h.releaseMouse();
  h.step();
  EXPECT_EQ(notesText(0), "[[200,0,300]]");
  EXPECT_DOUBLE_EQ(editor->stepperSusLength->value(), 300);
  tap(Key::E);
  h.step();
  EXPECT_EQ(notesText(0), "[[200,0,400]]");
  // Four presses bring 400 ms down to 0; the last two check that the sustain does not go negative.
  for (int i = 0; i < 6; ++i) {
    tap(Key::Q);
    h.step();
  }
  EXPECT_EQ(notesText(0), "[[200,0,0]]");
}

TEST_F(ChartingStateTest, ADragRedrawsTheGridOnlyOnFramesThatChangeTheSustainAndDrawsItAsAFullRedrawWould) {
  open(chart({section(false, "[[800, 1, 0], [1200, 6, 100]]"), section(true, "[[1700, 2, 300]]")}));
  // Writes down what the grid shows, sprite by sprite, so that two moments can be compared by
  // their look and not by their objects.
  auto shown = [&] {
    std::string text;
    editor->curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) {
      text += rt::formatFloat(note->x) + "," + rt::formatFloat(note->y) + "," + rt::formatFloat(note->alpha()) + "," +
              note->animation.name() + ";";
    });
    editor->curRenderedSustains->forEach([&](const std::shared_ptr<flx::Sprite>& bar) {
      text += rt::formatFloat(bar->x) + "," + rt::formatFloat(bar->y) + "," + rt::formatFloat(bar->height) + "," +
              rt::formatFloat(bar->alpha()) + ";";
    });
    return text;
  };
  const ScreenPoint start = pointAt(0.5 * G, 2.5 * G);
  h.pressMouse();
  h.step();
  // Runs twice, with the pointer at rest and then three rows down, so both a drag without a
  // sustain and one with 300 ms are held still and checked.
  for (int rows = 0; rows <= 3; rows += 3) {
    SCOPED_TRACE(rows);
    h.moveMouse(start.x, start.y + rows * ChartingState::GRID_SIZE);
    h.step();  // the cursor snaps to the row
    h.step();  // and the sustain follows it
    // Keeps the pointers themselves: they compare equal only while the grid holds the same
    // sprites, even if rebuilt ones would look the same. Holding them also keeps their addresses
    // from being reused.
    const auto drawn = editor->curRenderedNotes->members;
    const std::string text = shown();
    for (int i = 0; i < 5; ++i) h.step();
    EXPECT_EQ(editor->curRenderedNotes->members, drawn);
    EXPECT_EQ(shown(), text);
    EXPECT_EQ(rt::writeJson(editor->curSelectedNote), "[200,0," + std::to_string(rows * 100) + "]");
    // A forced full redraw must look like what the drag drew, so the drag's own update may not
    // leave out a sprite or misplace one.
    editor->updateGrid();
    EXPECT_EQ(shown(), text);
  }
  // The dragged note's bar, the one at 1200 ms, and the one of the next section's note.
  EXPECT_EQ(editor->curRenderedSustains->members.size(), 3u);
  h.releaseMouse();
  h.step();
}

TEST_F(ChartingStateTest, APlacementBeforeTheSectionStartIsRaisedToItInOneStep) {
  open(chart({section(true), section(true)}));
  tap(Key::D);
  h.step();
  ASSERT_EQ(editor->curSection, 1);
  // So far off that raising the time a millisecond at a time would take over 10^12 rounds. Column
  // 0 of a must-hit section is lane 4.
  editor->addNote(-1e12, 0);
  EXPECT_EQ(notesText(1), "[[1600,4,0]]");
  // The time rises by whole milliseconds and keeps its fraction: 1599.25 becomes 1600.25, not
  // 1600.
  editor->addNote(1599.25, 1);
  EXPECT_EQ(rt::writeJson(notesOf(1)[0]), "[1600.25,5,0]");
}

// ---- Bad charts ---------------------------------------------------------------------

TEST_F(ChartingStateTest, LanesOutsideTheGridAreNotDrawnAndAZeroLengthSectionDrawsAsSixteenSteps) {
  // Lanes 8 and -1 fall outside the eight columns, so only the note on lane 3 is drawn. The
  // section length of 0 is drawn as sixteen steps.
  rt::Value song = chart({section(false, "[[100, 8, 0], [100, -1, 0], [1700, 3, 0]]", 0)});
  song["notes"][0].set("changeBPM", true);  // and a tempo of 0: no change
  open(song);
  ASSERT_EQ(editor->curRenderedNotes->members.size(), 1u);
  EXPECT_DOUBLE_EQ(editor->curRenderedNotes->members[0]->y, G);  // 1700 ms into a 1600 ms section
  EXPECT_DOUBLE_EQ(Conductor::bpm, 150);
  // A tempo of 0 taken at face value would make a step infinitely long, and the start time with
  // it.
  EXPECT_TRUE(std::isfinite(editor->sectionStartTime()));
}

// ---- The tabs ------------------------------------------------------------------------

TEST_F(ChartingStateTest, TickingMustHitMovesEveryNoteToTheOtherSideInTheSameColumn) {
  // Lane 1 of a must-hit section is in column 5. Once the box is unticked column 5 is lane 5, so
  // the lane has to change from 1 to 5 for the note to stay where it is; lane 6 becomes 2 in the
  // same way.
  open(chart({section(true, "[[0, 1, 0], [100, 6, 0]]")}));
  auto xs = [&] {
    std::vector<double> columns;
    editor->curRenderedNotes->forEach([&](const std::shared_ptr<Note>& note) { columns.push_back(note->x); });
    return columns;
  };
  const std::vector<double> before = xs();
  editor->UI_box->showTab("Section");
  h.step();
  // The 5 pixels put the click inside the box and not on its corner.
  clickScreen(rt::floorInt(editor->check_mustHitSection->x + 5), rt::floorInt(editor->check_mustHitSection->y + 5));
  EXPECT_FALSE(editor->_song["notes"][0]["mustHitSection"].asBool());
  EXPECT_EQ(notesText(0), "[[0,5,0],[100,2,0]]");
  EXPECT_EQ(xs(), before);
  EXPECT_DOUBLE_EQ(editor->leftIconBack->alpha(), 1);
  EXPECT_DOUBLE_EQ(editor->rightIconBack->alpha(), 0);
}


TEST_F(ChartingTabsTest, ASteppersValueSetFromCodeTellsNothingAndTheSongTempoReachesTheChartAFrameLater) {
  rt::Value song = chart({section(true), section(true)});
  song["notes"][1].set("changeBPM", true);
  song["notes"][1].set("bpm", 120);
  open(song);
  // Drops the traces of the opening, so that the check below sees only what the change of section
  // causes.
  h.clearTraces();
  tap(Key::D);
  h.step();
  EXPECT_DOUBLE_EQ(editor->stepperSectionBPM->value(), 120);
  EXPECT_FALSE(h.hasTrace("new BPM map BUDDY"));

  const auto songBpm =
      findWidget<flx::ui::NumericStepper>([](flx::ui::NumericStepper& s) { return s.name == "song_bpm"; });
  ASSERT_TRUE(songBpm);
  // One step up from 150. The editor's own tempo and the Conductor follow at once, while the chart
  // still reads 150 until the next frame.
  stepUp(*songBpm);
  EXPECT_DOUBLE_EQ(editor->tempBpm, 151);
  EXPECT_DOUBLE_EQ(Conductor::bpm, 151);
  EXPECT_DOUBLE_EQ(editor->_song["bpm"].asFloat(), 150);
  h.step();
  EXPECT_DOUBLE_EQ(editor->_song["bpm"].asFloat(), 151);
}

TEST_F(ChartingTabsTest, EachSectionButtonRewritesTheCurrentSectionAndRedraws) {
  // A button label and the note texts it must leave in both sections. The text for section 1 shows
  // which buttons reach beyond the section being edited: "Full Clear" empties it, and the copy
  // adds section 0's notes to it, 1600 ms later.
  struct Case {
    const char* button;
    const char* section0;
    const char* section1;
  };
  // A must-hit section 0: lanes 0 and 1 are the player's, 5 and 6 the opponent's.
  for (const auto& [button, section0, section1] :
       {Case{"Clear", "[]", "[[1700,2,0]]"},
        Case{"Clear Opp", "[[0,0,0],[100,1,0]]", "[[1700,2,0]]"},
        Case{"Clear BF", "[[200,5,0],[300,6,0]]", "[[1700,2,0]]"},
        Case{"Swap section", "[[0,4,0],[100,5,0],[200,1,0],[300,2,0]]", "[[1700,2,0]]"},
        Case{"Flip BF Notes", "[[0,3,0],[100,2,0],[200,5,0],[300,6,0]]", "[[1700,2,0]]"},
        Case{"Flip Opp Notes", "[[0,0,0],[100,1,0],[200,6,0],[300,5,0]]", "[[1700,2,0]]"},
        Case{"Full Clear", "[]", "[]"},
        Case{"Copy last section", "[[0,0,0],[100,1,0],[200,5,0],[300,6,0]]",
             "[[1700,2,0],[1600,0,0],[1700,1,0],[1800,5,0],[1900,6,0]]"}}) {
    // Each case starts from a fresh chart, so no button works on what the one before it left
    // behind. Swapping moves a lane by four (0 to 4, 5 to 1), and flipping mirrors a side within
    // its own four lanes (0 to 3, 5 to 6).
    open(chart({section(true, "[[0, 0, 0], [100, 1, 0], [200, 5, 0], [300, 6, 0]]"), section(true, "[[1700, 2, 0]]")}));
    editor->UI_box->showTab("Section");
    h.step();
    clickButton(button);
    EXPECT_EQ(notesText(0), section0) << button;
    EXPECT_EQ(notesText(1), section1) << button;
    // The grid draws the notes of both sections, the second faded, so a button that changed the
    // chart without a redraw would leave the wrong number of sprites.
    EXPECT_EQ(editor->curRenderedNotes->members.size(), notesOf(0).size() + notesOf(1).size()) << button;
  }
}

TEST_F(ChartingTabsTest, GoToSectionMovesOnlyToASectionThatExistsAndResetsItsStepper) {
  open(chart({section(true), section(true, "[[1700, 1, 0]]")}));
  editor->UI_box->showTab("Tools");
  h.step();
  // With the appended section the chart has sections 0 to 2, so 7 is no target; the stepper still
  // goes back to 0.
  editor->gotoSectionStepper->setValue(7);
  clickButton("Go to Section");
  EXPECT_EQ(editor->curSection, 0);
  EXPECT_DOUBLE_EQ(editor->gotoSectionStepper->value(), 0);

  editor->gotoSectionStepper->setValue(1);
  clickButton("Go to Section");
  EXPECT_EQ(editor->curSection, 1);
  EXPECT_DOUBLE_EQ(instTime(), 1600);
  EXPECT_DOUBLE_EQ(editor->gotoSectionStepper->value(), 0);
}

TEST_F(ChartingTabsTest, UntickingMuteGivesTheInstrumentalFullVolume) {
  open(chart({section(true)}));
  EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), 0.6);
  editor->UI_box->showTab("Tools");
  h.step();
  // The first click ticks the box and the second unticks it. The volume returns to 1, not to the
  // 0.6 it had on opening.
  for (double volume : {0.0, 1.0}) {
    clickScreen(rt::floorInt(editor->check_mute_inst->x + 5), rt::floorInt(editor->check_mute_inst->y + 5));
    EXPECT_DOUBLE_EQ(flx::G::sound().music->volume(), volume);
  }
}

TEST_F(ChartingTabsTest, WhileTheSongNameHasTheFocusTypingRenamesAndOnlyTheTransportKeysAreOff) {
  open(chart({section(true), section(true)}));
  clickWidget(*editor->typingShit);
  ASSERT_TRUE(editor->typingShit->hasFocus());
  h.typeText("x");
  h.step();
  h.step();
  EXPECT_EQ(editor->_song["song"].asString(), "Tutorialx");
  // Space would start playback if the name field did not have the focus; D still changes the
  // section.
  tap(Key::SPACE);
  h.step();
  EXPECT_FALSE(flx::G::sound().music->playing());
  tap(Key::D);
  h.step();
  EXPECT_EQ(editor->curSection, 1);
}

// ---- Playback and sections -----------------------------------------------------------

TEST_F(ChartingStateTest, ScrubbingStopsAtTheSectionTopAndNeverBelowTheSongStart) {
  open(chart({section(true), section(true)}));
  h.pressFlxKey(Key::UP);
  h.stepFor(0.2);
  h.releaseFlxKey(Key::UP);
  h.step();
  EXPECT_DOUBLE_EQ(instTime(), 0);
  h.wheelMouse(1);
  h.step();
  EXPECT_DOUBLE_EQ(instTime(), 0);

  tap(Key::D);
  h.step();
  ASSERT_DOUBLE_EQ(instTime(), 1600);
  // The first move goes back 0.4 of a 100 ms step, past the section's top. From there the other
  // two have no effect.
  for (int i = 0; i < 3; ++i) {
    h.wheelMouse(1);
    h.step();
  }
  EXPECT_DOUBLE_EQ(instTime(), 1600 - 40);  // one move of 0.4 step above the top, then blocked
  h.pressFlxKey(Key::S);
  h.stepFor(0.5);
  h.releaseFlxKey(Key::S);
  // Holding S moves the song by the real time that passes, so half a second adds 500 ms. The
  // margin covers the frames that start and end the hold.
  EXPECT_NEAR(instTime(), 1560 + 500, 10);
  EXPECT_FALSE(flx::G::sound().music->playing());
}

TEST_F(ChartingStateTest, SectionKeysMoveByOneOrFourAndAMissingTargetChangesNothing) {
  // The appended section makes six, numbered 0 to 5. The cases run on one editor and each starts
  // where the last one ended: 0, 4, 5, 5, 1, 0. The first Left and the second move right from 5
  // have no target and leave both section and time alone.
  open(chart({section(true), section(true), section(true), section(true), section(true)}));
  struct Case {
    int held;
    int key;
    int section;
  };
  for (const auto& [held, key, expected] : {Case{Key::NONE, Key::LEFT, 0}, Case{Key::SHIFT, Key::D, 4},
                                            Case{Key::NONE, Key::RIGHT, 5}, Case{Key::NONE, Key::D, 5},
                                            Case{Key::SHIFT, Key::A, 1}, Case{Key::NONE, Key::A, 0}}) {
    if (held != Key::NONE) h.pressFlxKey(held);
    tap(key);
    if (held != Key::NONE) h.releaseFlxKey(held);
    h.step();
    EXPECT_EQ(editor->curSection, expected);
    EXPECT_DOUBLE_EQ(instTime(), expected * 1600);
  }
}

TEST_F(ChartingStateTest, PlaybackPastTheLastSectionAppendsOneAndRMovesBackToTheSectionOrSongStart) {
  open(chart({section(true)}));
  ASSERT_EQ(sections(), 2);
  tap(Key::D);
  h.step();
  tap(Key::SPACE);
  EXPECT_TRUE(flx::G::sound().music->playing());
  EXPECT_TRUE(editor->vocals->playing());
  // Playback starts at 1600 ms, and 1.7 seconds carry it past 3200, where the chart had no section
  // yet.
  h.stepFor(1.7);
  EXPECT_EQ(editor->curSection, 2);
  EXPECT_EQ(sections(), 3);
  EXPECT_TRUE(h.hasTrace("DUMBSHIT"));

  tap(Key::R);
  h.step();
  EXPECT_FALSE(flx::G::sound().music->playing());
  EXPECT_DOUBLE_EQ(instTime(), 3200);
  EXPECT_DOUBLE_EQ(editor->vocals->time(), 3200);
  // R alone goes to the top of the current section; with Shift it goes to section 0 and the start
  // of the song.
  tapWith(Key::SHIFT, Key::R);
  EXPECT_EQ(editor->curSection, 0);
  EXPECT_DOUBLE_EQ(instTime(), 0);
}

TEST_F(ChartingStateTest, PlaybackMovesOnEverySixteenStepsWhateverTheSectionsLength) {
  // The lengths 8 and 32 are there to be ignored: section 0 lasts until step 16 and section 1
  // until step 32. The three checks fall at about steps 12, 17 and 33.
  open(chart({section(true, "[]", 8), section(true, "[]", 32)}));
  tap(Key::SPACE);
  h.stepFor(1.2);  // twelve steps: past the short section's eight
  EXPECT_EQ(editor->curSection, 0);
  h.stepFor(0.5);
  EXPECT_EQ(editor->curSection, 1);
  h.stepFor(1.6);  // sixteen steps into the long one
  EXPECT_EQ(editor->curSection, 2);
}

TEST_F(ChartingStateTest, TheKeysHJKLPlaceTheLeadingSidesNoteAtTheStrumLineWhilePlaying) {
  open(chart({section(false)}));
  tap(Key::SPACE);
  h.stepFor(0.35);
  tap(Key::K);
  h.step();
  ASSERT_EQ(notesOf(0).size(), 1u);
  EXPECT_EQ(notesOf(0)[0][1].asInt(), 2);
  // The exact time depends on the frame that takes the key, so one step either way is accepted.
  EXPECT_NEAR(notesOf(0)[0][0].asFloat(), 300, 100.5);
}

TEST_F(ChartingStateTest, ANoteTicksOnceAsTheStrumLinePassesItAndAgainAfterAJumpBack) {
  open(chart({section(true, "[[200, 0, 0], [300, 4, 0]]"), section(true, "[[1700, 0, 0]]")}));
  const std::string tick = Paths::sound("tick");
  // Tick sounds started while stepping for `seconds`.
  auto ticksDuring = [&](double seconds) {
    int started = 0;
    // Only rises from one frame to the next are added up; a drop means that a tick has ended, and
    // it merely lowers the mark for the next frame.
    long before = playingCount(tick);
    for (double t = 0; t < seconds; t += h.stepElapsed()) {
      h.step();
      const long now = playingCount(tick);
      if (now > before) started += static_cast<int>(now - before);
      before = now;
    }
    return started;
  };
  editor->UI_box->showTab("Tools");
  h.step();
  clickScreen(rt::floorInt(editor->bfClick->x + 5), rt::floorInt(editor->bfClick->y + 5));
  ASSERT_TRUE(editor->bfClick->checked());
  tap(Key::SPACE);
  // Half a second passes both notes of section 0, but the one at 300 ms is the opponent's, and
  // only the player's ticks were switched on.
  EXPECT_EQ(ticksDuring(0.5), 1);  // the player's note; the faded one of section 1 is not passed
  // R stops the song and returns it to the section's top, so the note at 200 ms lies ahead again
  // and must tick a second time.
  tap(Key::R);
  tap(Key::SPACE);
  EXPECT_EQ(ticksDuring(0.5), 1);
}

// ---- The play-test -------------------------------------------------------------------

TEST_F(ChartingStateTest, EnterHandsTheChartToANewPlayStateFromTheSongOrTheCurrentSection) {
  struct Case {
    int section;
    const char* notes;
    bool sectionStart;
    double startTime;
  };
  // Section 2 starts at 3200 ms. With a player's note in it the test starts 400 ms earlier, which
  // is four steps; with only an opponent's note it starts right at the top.
  for (const Case& c : {Case{0, "[[100, 0, 0]]", false, 0}, Case{2, "[[3300, 0, 0]]", true, 3200 - 400},
                        Case{2, "[[3300, 4, 0]]", true, 3200}}) {
    // These are static and outlive an editor, so they are reset to keep one case from passing on
    // the values of the last.
    PlayState::sectionStart = false;
    PlayState::sectionStartTime = -1;
    rt::Value song = chart({section(true), section(true), section(true, c.notes)});
    // The game's own slot is bound first. Opening the editor binds another one, and the play-test
    // must bind this one again before the new state starts.
    flx::G::save().bind("data");
    const rt::Value gameData = flx::G::save().data;
    open(song);
    EXPECT_NE(flx::G::save().data, gameData);  // the editor's autosave slot
    for (int i = 0; i < c.section; ++i) tap(Key::D);
    h.step();
    h.pressFlxKey(Key::CONTROL);
    tap(Key::ENTER);
    h.releaseFlxKey(Key::CONTROL);
    EXPECT_EQ(PlayState::SONG, song);
    EXPECT_EQ(PlayState::sectionStart, c.sectionStart) << c.notes;
    if (c.sectionStart) {
      EXPECT_EQ(PlayState::sectionStartPoint, c.section);
      EXPECT_DOUBLE_EQ(PlayState::sectionStartTime, c.startTime) << c.notes;
    }
    EXPECT_EQ(flx::G::save().data, gameData);
    // The switch itself takes effect on the next frame; up to here the editor is still the current
    // state.
    h.step();
    EXPECT_EQ(flx::G::state()->stateName(), "PlayState");
  }
}

TEST_F(ChartingStateTest, OnceThePlayTestAskedForItsSwitchTheEditorTakesNoMoreInput) {
  // With the default transitions the editor stays the current state for a while after it asked for
  // the switch, which is the time this test is about.
  useDefaultTransitions();
  open(chart({section(true), section(true), section(true)}));
  h.stepFor(1);
  tap(Key::D);
  h.pressFlxKey(Key::CONTROL);
  tap(Key::ENTER);
  h.releaseFlxKey(Key::CONTROL);
  ASSERT_TRUE(PlayState::sectionStart);
  // Input sent while the switch is pending: D would move on to section 2, and the click would open
  // another tab.
  tap(Key::D);
  tap(Key::ENTER);
  clickScreen(750, 30);  // the Section tab
  EXPECT_EQ(editor->curSection, 1);
  EXPECT_TRUE(PlayState::sectionStart);
  EXPECT_EQ(editor->UI_box->selectedTab(), "Song");
  // Gives the transition time to run out, after which the play state must be in place.
  h.stepFor(1);
  EXPECT_EQ(flx::G::state()->stateName(), "PlayState");
}

}  // namespace
