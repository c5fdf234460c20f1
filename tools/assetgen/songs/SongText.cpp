/*
 * Turns a catalogue entry into the text that stands beside its charts: a two-line title card for
 * any song, and a conversation for those that have one. The card is built from the song's name and
 * stage, while the conversation comes from a fixed table looked up by the lower-case folder name.
 * Both calls read only the entry and constant data, so they can run in any order and give the same
 * text each time.
 */
#include "songs/SongText.h"

#include <map>

namespace assetgen::songs {

namespace {

// One line per entry, ":speaker:expression:text". Between them the scripts
// use every command the dialogue box knows, so each one is exercised in
// story mode: backgrounds, music, sounds and every portrait effect.
const std::map<std::string, std::string>& scripts() {
  // Built on the first call and then shared; C++ runs a local static's initialiser just once, even
  // when several threads arrive together. Keys must equal SongInfo::folder, so "Popped" is found
  // as "popped", and a capital letter in a key would leave its script unreachable. Adjacent
  // literals join with nothing between them, so each script line has to carry its own newline.
  static const std::map<std::string, std::string> all = {
      {"popped",
       ":bg:mansion:\n"
       ":music:brunch:0.5\n"
       ":effect:fadeIn:0.5\n"
       ":emmy:default:Oh! You made it to the mansion. Welcome to the soda tasting!\n"
       ":bf:default:Beep!\n"
       ":gf:default:Hi! We heard there would be free drinks.\n"
       ":gf:happy:He says he is ready to sing for a glass.\n"
       ":sound:message:\n"
       ":effect:enterStageLeft:0.4\n"
       ":emmy:smile:Then let's pop some bottles!\n"
       ":effect:rightSide:\n"
       ":bf:confused:Bep?\n"
       ":bg:hide:\n"
       ":music:fadeOut:\n"
       ":bf:thumbsup:Bep bop!\n"},
      {"fizzed",
       ":bg:mansion:\n"
       ":music:brunch:0.0\n"
       ":music:fadeIn:0.6\n"
       ":effect:enterStageRight:0.5\n"
       ":emmy2:H1:Not bad for a first sip. But this one has more fizz.\n"
       ":bf:soul:Skee-bop!\n"
       ":effect:flip:\n"
       ":emmy2:H2:Careful, it tickles all the way down.\n"
       ":gf:smile:He can take it. Pour away!\n"
       ":effect:exitStageLeft:0.6\n"
       ":emmy:annoyed:Hmph. Confident, aren't we?\n"
       ":effect:hidden:\n"
       ":emmy2:dark1:...\n"
       ":music:stop:\n"
       ":emmy2:H3:Let's see if you keep your voice.\n"},
      {"glamour",
       ":bg:mansion:\n"
       ":music:brunch:0.5\n"
       ":effect:black:\n"
       ":emmy2:dark2:The last bottle of the evening. My finest.\n"
       ":effect:resetColor:\n"
       ":emmy2:H3:Sparkling, shining, glamorous.\n"
       ":effect:toLeft:\n"
       ":gf:surprised:It is glowing!\n"
       ":effect:toRight:\n"
       ":bf:confused:Bee...?\n"
       ":effect:exitStageRight:0.5\n"
       ":emmy:sad:Do not tell me you are scared now.\n"
       ":effect:fadeOut:1\n"
       ":gf:scared:Maybe a little!\n"
       ":music:fadeOut:\n"
       ":emmy:smile:Sing, then!\n"},
      {"vervain",
       ":bg:mansionevil:\n"
       ":music:brunch:0.4\n"
       ":effect:fadeIn:0.8\n"
       ":emmyevil:mouthopen:So you drank them all. Every single one.\n"
       ":bfevil:default:Beep.\n"
       ":gfmdm:default:Is it over?\n"
       ":gfmdm:bored:Can we go home now?\n"
       ":effect:black:\n"
       ":emmyevil:grin:Home? This is a spell, and you are in it.\n"
       ":sound:catch:\n"
       ":effect:resetColor:\n"
       ":bfevil:annoyed:Bep!\n"
       ":gfmdm:laugh:Ha! She thinks a soda can hold us.\n"
       ":gfmdm:smile:Go on, show her.\n"
       ":emmyevil:sweat:It held you for three songs.\n"
       ":bfevil:confused:Bop?\n"
       ":gfmdm:angry:Fine. Sing her out of it.\n"
       ":gfmdm:surprised:Wait, she is glowing again!\n"
       ":music:stop:\n"
       ":bfevil:thumbsup:Beep bop!\n"},
      {"flamebrain",
       ":bg:hide:\n"
       ":music:brunch:0.5\n"
       ":effect:enterStageLeft:0.5\n"
       ":gf:surprised:The corner store is on fire!\n"
       ":bf:confused:Bep?!\n"
       ":gf:scared:No, wait. SHE is on fire.\n"
       ":sound:message:\n"
       ":bf:soul:Skee-ba-dop.\n"
       ":gf:happy:He says he only wants a cold drink.\n"
       ":music:fadeOut:\n"
       ":bf:thumbsup:Bop!\n"},
  };
  return all;
}

// Each stage has its house composer, who also charts the songs played
// there; the tutorial, which has no stage, is the mansion's.
std::string composerOf(const SongInfo& song) {
  // The stage name must match exactly. Whatever is not listed falls through to the last return:
  // "mansion", the tutorial's empty stage, and also a newly added stage until it gets a line here.
  if (song.stage == "mansionevil") return "Corvin Syrupwick";
  if (song.stage == "store") return "Ember Aislewright";
  if (song.stage == "arcade") return "Pixie Tokenvale";
  return "Tansy Bottlecap";
}

}  // namespace

// Vub, on the stage "arcade", gives the two lines "Vub" and "Music and chart: Pixie Tokenvale".
std::string metaText(const SongInfo& song) { return song.name + "\nMusic and chart: " + composerOf(song) + "\n"; }

std::optional<std::string> dialogueText(const SongInfo& song) {
  const auto found = scripts().find(song.folder);
  // Having no script is a normal case, not an error: Canned has no entry, so the chart job gets an
  // empty optional and writes no dialogue.txt for it.
  if (found == scripts().end()) return std::nullopt;
  return found->second;
}

}  // namespace assetgen::songs
