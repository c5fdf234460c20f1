/*
 * Plays flx::Sound objects and checks their state, time, end handling, loops, fades and heard
 * level. Time passes in two stages that some tests take apart: pulling the output mixes samples
 * and may reach a sound's end, and the following updateSound handles that end by calling
 * onComplete and then restarting, stopping or destroying the sound. The tests on damaged or silent
 * files also read the traces, to see that a problem is reported once.
 */
#include "flx/sound/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "audio/Sound.h"
#include "audio/SoundLoader.h"
#include "engine/audio/CardFixture.h"
#include "engine/audio/OggFixture.h"
#include "flx/tween/NumTween.h"
#include "support/TraceCapture.h"

namespace {

using flx::Sound;
using soundtest::constantSound;

class SoundTest : public soundtest::SoundFixture {
 protected:
  std::shared_ptr<Sound> sound = std::make_shared<Sound>();
  SoundTest() { sound->loadEmbedded(constantSound(1000)); }
};

TEST_F(SoundTest, StateMachine) {
  using Step = std::function<void(Sound&)>;
  const Step play = [](Sound& s) { s.play(); };
  const Step pause = [](Sound& s) { s.pause(); };
  const Step resume = [](Sound& s) { s.resume(); };
  const Step stop = [](Sound& s) { s.stop(); };
  const Step wait100 = [this](Sound&) { advance(100); };
  auto playAt = [](bool force, double at) { return Step([=](Sound& s) { s.play(force, at); }); };
  auto setTime = [](double at) { return Step([=](Sound& s) { s.setTime(at); }); };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool playing;
    double time;
  };
  // Time moves by 100 where a wait passes while playing. A start time counts for a stopped or
  // forced play, not for a paused one: paused at 100, a play at 700 and a wait end at 200. A time
  // set while paused is where resume starts, but one set while stopped is dropped by play, so 300
  // is followed by 100.
  const std::vector<Case> cases = {
      {"starts at the start time", {playAt(false, 200), wait100}, true, 300},
      {"a playing sound goes on", {play, wait100, playAt(false, 500)}, true, 100},
      {"force restarts at the start time", {play, wait100, playAt(true, 500)}, true, 500},
      {"play resumes a paused sound from its time", {play, wait100, pause, playAt(false, 700), wait100}, true, 200},
      {"pause keeps the time", {play, wait100, wait100, pause, wait100}, false, 200},
      {"pause and resume do nothing when stopped", {pause, resume}, false, 0},
      {"resume plays on", {play, wait100, pause, wait100, resume, wait100}, true, 200},
      {"stop resets the time", {play, wait100, stop, resume}, false, 0},
      {"the time setter restarts a playing sound there", {play, wait100, setTime(600), wait100}, true, 700},
      {"the time setter only stores when paused", {play, wait100, pause, setTime(600)}, false, 600},
      {"... and resume starts there", {play, wait100, pause, setTime(600), resume, wait100}, true, 700},
      {"the time setter only stores when stopped", {setTime(300)}, false, 300},
      {"... and play starts at its start time", {setTime(300), play, wait100}, true, 100},
      {"nothing plays once destroyed", {[](Sound& s) { s.destroy(); }, play}, false, 0},
  };
  for (const auto& c : cases) {
    // Reloading puts the one shared sound back to stopped at time 0 before the next case.
    sound->loadEmbedded(constantSound(1000));
    for (const auto& step : c.steps) step(*sound);
    EXPECT_EQ(sound->playing(), c.playing) << c.name;
    EXPECT_NEAR(sound->time(), c.time, 1e-9) << c.name;
  }
}

TEST_F(SoundTest, LoadEmbeddedResetsVolumeTimeAndOnComplete) {
  sound->setVolume(0.3);
  sound->setTime(400);
  sound->loopTime = 50;
  sound->persist = true;
  sound->onComplete = [] {};
  sound->destroy();
  sound->loadEmbedded(constantSound(500), true);
  EXPECT_TRUE(sound->exists);
  EXPECT_DOUBLE_EQ(sound->volume(), 1);
  EXPECT_DOUBLE_EQ(sound->time(), 0);
  EXPECT_DOUBLE_EQ(sound->loopTime, 0);
  EXPECT_FALSE(sound->onComplete);
  EXPECT_TRUE(sound->looped);
  // The one setting changed above that a load leaves as it was.
  EXPECT_TRUE(sound->persist);
  EXPECT_DOUBLE_EQ(sound->length(), 500);
}

TEST_F(SoundTest, TheSourceNamesWhatIsLoadedUntilDestroyed) {
  const auto buffer = constantSound(500);
  EXPECT_EQ(std::make_shared<Sound>()->source(), "");
  sound->loadEmbedded(buffer);
  EXPECT_EQ(sound->source(), buffer->source());
  EXPECT_FALSE(buffer->source().empty());
  sound->destroy();
  EXPECT_EQ(sound->source(), "");
}

TEST_F(SoundTest, AtTheEndOnCompleteRunsBeforeTheLoopRestarts) {
  sound->loadEmbedded(constantSound(100), true);
  sound->loopTime = 20;
  std::vector<std::string> log;
  sound->onComplete = [&] { log.push_back("complete at " + std::to_string(static_cast<int>(sound->time()))); };
  sound->play();
  output->pull(0.150);  // the end is reached on the output...
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(sound->playing());
  flx::G::sound().updateSound(0);  // ...and handled in the next sound update
  EXPECT_EQ(log, std::vector<std::string>{"complete at 100"});
  EXPECT_TRUE(sound->playing());
  // The 50 ms by which the output ran past the end are not added: the loop starts at loopTime
  // exactly.
  EXPECT_DOUBLE_EQ(sound->time(), 20);
  advance(50);
  EXPECT_DOUBLE_EQ(sound->time(), 70);
}

TEST_F(SoundTest, ALoopedSoundPausedInOnCompleteResumesFromItsStoredTime) {
  sound->loadEmbedded(constantSound(100), true);
  // The loop's restart finds the sound paused and so resumes it from 40, not from its loopTime of
  // 0.
  sound->onComplete = [&] {
    sound->pause();
    sound->setTime(40);
  };
  sound->play();
  advance(120);
  EXPECT_TRUE(sound->playing());
  EXPECT_DOUBLE_EQ(sound->time(), 40);
}

TEST_F(SoundTest, AtTheEndAOneShotSoundStopsOrIsDestroyed) {
  for (bool autoDestroy : {false, true}) {
    int completed = 0;
    sound->loadEmbedded(constantSound(100), false, autoDestroy, [&] { ++completed; });
    sound->play(false, 30);
    advance(80);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(sound->playing());
    EXPECT_DOUBLE_EQ(sound->time(), 0);
    EXPECT_EQ(sound->exists, !autoDestroy);
  }
}

TEST_F(SoundTest, OnCompleteMayReplaceOrClearItselfWhileItRuns) {
  sound->loadEmbedded(constantSound(100), true);  // looped: it ends again and again
  std::vector<std::string> log;
  auto name = std::make_shared<std::string>("first");
  sound->onComplete = [&, name] {
    // Assigning here replaces the function that is running. Its closure, which holds the name,
    // must stay alive until it returns, or the push below would read freed memory.
    sound->onComplete = [&] {
      sound->onComplete = nullptr;
      log.push_back("second");
    };
    log.push_back(*name);  // its captures live until it returns
  };
  // Leaves the closure as the last owner of the string, so a closure freed too early would take
  // the string with it.
  name.reset();
  sound->play();
  for (int frame = 0; frame < 30; ++frame) advance(20);  // five ends or more
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(sound->onComplete);
  EXPECT_TRUE(sound->playing()) << "the loop goes on";
}

TEST_F(SoundTest, AResumeRightAfterTheEndWasMixedPlaysOnUntilItsOwnEnd) {
  int completed = 0;
  sound->loadEmbedded(constantSound(100), false, false, [&] { ++completed; });
  sound->play(false, 50);
  output->pull(0.060);  // the end is mixed; the sound update has not seen it
  sound->pause();       // a resync's steps
  // The end that was mixed belongs to the earlier play. If it still counted, the next update would
  // report completion for a sound that has just been moved to 20.
  sound->setTime(20);
  sound->play();
  flx::G::sound().updateSound(0);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(sound->playing());
  EXPECT_DOUBLE_EQ(sound->time(), 20);
  // From 20, 90 ms run past the end at 100, and this end does count.
  advance(90);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(sound->playing());
}

// The play state's resync on a card, between two of its blocks: the voices
// pause, take the instrumental's time and play on, heard with it to the
// sample (the instrumental clicks on the left, the voices on the right).
TEST_F(SoundTest, TheVoicesResyncedInsideABlockPlayWithTheInstrumentalToTheSample) {
  audiotest::BlockCard card;
  flx::G::sound().setDriver(card.output);
  constexpr std::int64_t kClick = 3000;
  auto music = std::make_shared<Sound>();
  music->loadEmbedded(audiotest::clickTrack(8000, kClick, 0));
  sound->loadEmbedded(audiotest::clickTrack(8000, kClick, 1));
  music->play();
  sound->play(false, 10);  // off by 10 ms
  card.runTo(1000);
  sound->pause();
  // Set while paused, the time is only stored, and the play below starts from it.
  sound->setTime(music->time());
  sound->play();
  card.runTo(1700);
  EXPECT_DOUBLE_EQ(sound->time(), music->time());
  card.runTo(5000);
  // Both clicks must come out at frame 3000. The voices began 10 ms ahead, so without the resync
  // theirs would come early.
  EXPECT_EQ(audiotest::clickAt(card.output->captured(), 0), kClick);
  EXPECT_EQ(audiotest::clickAt(card.output->captured(), 1), kClick);
}

TEST_F(SoundTest, OnCompleteRestartingTheSoundKeepsItPlaying) {
  // The restart happens inside the end handling, which must then leave the sound alone instead of
  // stopping it.
  sound->loadEmbedded(constantSound(100), false, false, [&] { sound->play(true, 10); });
  sound->play();
  advance(110);
  EXPECT_TRUE(sound->playing());
  EXPECT_DOUBLE_EQ(sound->time(), 10);
}

// Looped music that plays nothing would start again on every update: it
// stops with one trace naming its file, and the game goes on.
TEST_F(SoundTest, ALoopThatPlaysNoAudioIsNotStartedAgain) {
  const auto tone = audiotest::encodeOgg(audiotest::tone(440, 0.5, 44100, 2), 44100, 2);
  struct Case {
    const char* name;
    std::shared_ptr<const audio::SoundBuffer> buffer;
    double loopTime;
  };
  const Case cases[] = {
      {"headers and no audio", audio::decodeSound("bad/empty.ogg", audiotest::encodeOgg({}, 44100, 2), true), 0},
      {"an absurd rate", audio::decodeSound("bad/rate.ogg", audiotest::withSampleRate(tone, 2'000'000'000), true), 0},
      {"a loop time past the end", audio::decodeSound("bad/late.ogg", tone, true), 900},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    auto& music = flx::G::sound().playMusic(c.buffer, 1, true);
    // Set after playMusic, because loading puts loopTime back to 0.
    music.loopTime = c.loopTime;
    // One second of frames, enough for the half-second tone to end once and for its failed loop to
    // be noticed.
    for (int frame = 0; frame < 60; ++frame) advance(1000.0 / 60);
    EXPECT_FALSE(music.playing()) << c.name;
    const auto lines = traces.lines();
    // One line although 60 updates ran: the sound was stopped, not started and reported again.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("played no audio") != std::string::npos; }),
              1)
        << c.name;
    EXPECT_TRUE(traces.has({"sound ", c.buffer->source(), ": looped, but it played no audio"})) << c.name;
  }
}

// Music whose pages declare the wrong positions plays all its audio, its
// length what decodes, once traced with its file: with every page's
// position damaged it played three seconds as a loop of a tenth of a
// second, and with no position on its last page, as silence.
TEST_F(SoundTest, LoopedMusicWhosePagesLieAboutItsLengthPlaysAllItsAudio) {
  const auto tone = audiotest::encodeOgg(audiotest::tone(440, 3.0, 44100, 2), 44100, 2);
  struct Case {
    const char* file;
    audio::SoundBuffer::Bytes bytes;
    const char* said;
  };
  // The first file's pages carry made-up positions, (n + 1) * 1000, which for n = 1 gives the 2000
  // quoted in the trace. The second keeps its audio but declares -1 as its end.
  const Case cases[] = {
      {"bad/every-page.ogg", audiotest::withAudioPositions(tone, [](std::int64_t n) { return (n + 1) * 1000; }),
       "declares frame 2000 where its audio ends at frame"},
      {"bad/no-end.ogg", audiotest::withDeclaredLength(tone, -1), "declares no position where its audio ends"},
  };
  for (const auto& c : cases) {
    testsupport::TraceCapture traces;
    auto& music = flx::G::sound().playMusic(audio::decodeSound(c.file, c.bytes, true), 1, true);
    int completed = 0;
    music.onComplete = [&] { ++completed; };
    EXPECT_NEAR(music.length(), 3000, 25) << c.file;  // the last packet may run past the tone
    output->capture(true);
    // 150 frames at 60 a second are 2.5 s, still inside the 3 s tone, so the music must not have
    // completed or looped yet.
    for (int frame = 0; frame < 150; ++frame) advance(1000.0 / 60);
    EXPECT_NEAR(music.time(), 2500, 1e-6) << c.file;
    EXPECT_EQ(completed, 0) << c.file;
    EXPECT_GT(std::abs(lastLeft()), 0.0f) << c.file << " plays";
    EXPECT_EQ(traces.lines().size(), 1u) << traces.all();
    EXPECT_TRUE(traces.has({"sound ", c.file, ": page ", c.said})) << traces.all();
  }
}

TEST_F(SoundTest, HeardVolumeIsMuteTimesMasterTimesVolume) {
  auto& front = flx::G::sound();
  // The master volume and mute reach a sound through the front end's list, and the fixture does
  // not put its sound there.
  front.list.add(sound);
  sound->setVolume(0.5);
  sound->play();
  output->capture(true);
  struct Case {
    double master;
    bool muted;
    float heard;
  };
  // The samples are 0.5 and so is the sound's volume: 0.5 * 0.5 * 1 = 0.25. With the master at 0.5
  // that halves to 0.125, and muted it is 0.
  for (Case c : {Case{1, false, 0.25f}, Case{0.5, false, 0.125f}, Case{0.5, true, 0}}) {
    front.setVolume(c.master);
    front.setMuted(c.muted);
    // These first 10 ms are mixed before the update sets the new level, so the second 10 ms are
    // the ones to measure.
    advance(10);  // the update applies it
    advance(10);
    EXPECT_FLOAT_EQ(lastLeft(), c.heard) << c.master << " " << c.muted;
  }
}

TEST_F(SoundTest, ARawChannelIsScaledByItsTransformAlone) {
  flx::G::sound().setVolume(0.5);
  audio::Sound raw(constantSound(1000));
  // Plays straight into the mixer, past the front end, so the master volume of 0.5 must not count:
  // 0.5 * 0.4 = 0.2, not 0.1.
  auto channel = raw.play(flx::G::sound().mixer(), 0, {.volume = 0.4});
  output->capture(true);
  advance(10);
  EXPECT_FLOAT_EQ(lastLeft(), 0.2f);
  channel->setSoundTransform({.volume = 1});
  advance(10);
  EXPECT_FLOAT_EQ(lastLeft(), 0.5f);
  EXPECT_DOUBLE_EQ(channel->position(), 20);
  EXPECT_TRUE(channel->playing());
  channel->stop();
  EXPECT_FALSE(channel->playing());

  auto toTheEnd = raw.play(flx::G::sound().mixer());
  advance(1010);
  EXPECT_FALSE(toTheEnd->playing());
}

TEST_F(SoundTest, FadesAreEngineTweens) {
  // The fade runs on the engine's tweens, so updating those by hand moves the volume without
  // playing anything: halfway from 0 to 0.8 is 0.4.
  sound->fadeIn(1.0, 0, 0.8);
  EXPECT_TRUE(sound->playing());
  engine.tweens().update(0.5);
  EXPECT_DOUBLE_EQ(sound->volume(), 0.4);

  // Kept because fadeTween is about to be replaced.
  auto first = sound->fadeTween;
  sound->fadeOut(0.5, 0);  // replaces the running fade
  EXPECT_FALSE(first->active);
  engine.tweens().update(0.25);
  // The second fade started from the current 0.4, and half of its 0.5 s has passed.
  EXPECT_DOUBLE_EQ(sound->volume(), 0.2);
  engine.tweens().clear();  // as a state switch does
  // The cleared fade no longer runs, so the volume stays where it was instead of falling to 0.
  engine.tweens().update(1);
  EXPECT_DOUBLE_EQ(sound->volume(), 0.2);
}

}  // namespace
