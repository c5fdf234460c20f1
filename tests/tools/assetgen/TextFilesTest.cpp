// The text files: title cards, dialogue scripts and the data lists, in the
// shapes their readers split them into.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "ExpectedSongs.h"
#include "Names.h"
#include "TreeFiles.h"

using assetgen::test::expectedSongs;
using assetgen::test::lines;
using assetgen::test::readFile;

namespace {

struct DialogueLine {
  std::string speaker, expression, text;
};

// The dialogue box's reading: cut at ":", speaker and expression are the
// second and third pieces, the text is the rest after them.
DialogueLine parse(const std::string& line) {
  // For ":bf:default:Hi: there" the pieces are "", "bf", "default", "Hi" and " there"; the leading
  // colon makes the first one empty, which puts the speaker at index 1.
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (auto colon = line.find(':'); colon != std::string::npos; colon = line.find(':', start)) {
    pieces.push_back(line.substr(start, colon - start));
    start = colon + 1;
  }
  pieces.push_back(line.substr(start));
  DialogueLine parsed;
  if (pieces.size() > 1) parsed.speaker = pieces[1];
  if (pieces.size() > 2) parsed.expression = pieces[2];
  // The 3 counts the colons before the text. With "bf" and "default" the cut is 2 + 7 + 3 = 12, so
  // the text keeps colons of its own.
  const auto cut = parsed.speaker.size() + parsed.expression.size() + 3;
  // A command without text, such as ":bg:hide", has 8 characters but a cut of 9; substr would
  // throw there, so the text becomes empty instead.
  parsed.text = cut < line.size() ? line.substr(cut) : "";
  return parsed;
}

// The result points into the constexpr table, so it stays valid for the whole run; an unknown key
// gives nullptr.
const assetgen::names::Portrait* portrait(const std::string& key) {
  for (const auto& p : assetgen::names::portraits) {
    if (p.key == key) return &p;
  }
  return nullptr;
}

const assetgen::names::Expression* expression(const assetgen::names::Portrait& p, const std::string& name) {
  for (const auto& e : p.expressions) {
    // Portraits with fewer than six expressions have empty slots at the end. Without the first
    // test, a line with no expression would match such a slot and pass.
    if (!e.name.empty() && e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

TEST(TextFiles, MetaIsATitleAndACreditWithPlainLineEnds) {
  for (const auto& song : expectedSongs()) {
    // readFile gives an empty string for a file it can't open, so a missing card shows up as too
    // few lines at the ASSERT below.
    const std::string text = readFile("assets/data/" + song.folder + "/meta.txt");
    SCOPED_TRACE(song.folder);
    // The card is split at LF without trimming: a CR or a trailing space would count as width.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto parts = lines(text);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_FALSE(parts[0].empty());
    // Both lines fit the screen's width: 28.8 px a title character, 14.4 px a credit one.
    EXPECT_LE(parts[0].size(), 44u);
    // 88 x 14.4 is 1267.2 px and one more character would pass 1280, just as 44 title characters
    // do at 28.8 px. size() counts bytes, so a multi-byte character uses up more than one.
    EXPECT_LE(parts[1].size(), 88u);
    // The credit names someone who made the song, not the tool that wrote the file.
    EXPECT_EQ(parts[1].find("assetgen"), std::string::npos) << parts[1];
    for (const auto& line : parts) {
      EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing space in \"" << line << "\"";
    }
  }
}

TEST(TextFiles, DialogueNamesOnlyPortraitsExpressionsAndFilesThatExist) {
  // Both sets gather over all the songs with dialogue and are compared with the full language and
  // portrait table only after the loop.
  std::set<std::string> commands;
  std::set<std::string> faces;  // "speaker expression"
  for (const auto& song : expectedSongs()) {
    if (!song.dialogue) continue;
    const std::string path = "assets/data/" + song.folder + "/dialogue.txt";
    for (const auto& line : lines(readFile(path))) {
      SCOPED_TRACE(path + ": " + line);
      // front() needs a character, so an empty line has to end the test here.
      ASSERT_FALSE(line.empty());
      ASSERT_EQ(line.front(), ':');
      const DialogueLine parsed = parse(line);
      if (parsed.speaker == "bg") {
        commands.insert(parsed.expression == "hide" ? "bg hide" : "bg");
        if (parsed.expression != "hide") {
          EXPECT_TRUE(std::filesystem::exists("assets/images/bg/" + parsed.expression + ".png"));
        }
      } else if (parsed.speaker == "music") {
        // Any word other than these three is taken as the name of a track, which must then exist
        // as a file.
        const bool control = parsed.expression == "fadeIn" || parsed.expression == "fadeOut" || parsed.expression == "stop";
        commands.insert(control ? "music " + parsed.expression : "music");
        if (!control) {
          EXPECT_TRUE(std::filesystem::exists("assets/music/" + parsed.expression + ".ogg"));
        }
        // Starting a track and fading in need a volume in the text piece; fadeOut and stop may
        // leave it out.
        if (parsed.expression == "fadeIn" || !control) {
          EXPECT_FALSE(parsed.text.empty()) << "no volume";
        }
      } else if (parsed.speaker == "sound") {
        commands.insert("sound");
        EXPECT_TRUE(std::filesystem::exists("assets/sounds/" + parsed.expression + ".ogg"));
      } else if (parsed.speaker == "effect") {
        commands.insert("effect " + parsed.expression);
      } else {
        const auto* who = portrait(parsed.speaker);
        ASSERT_NE(who, nullptr) << "unknown speaker";
        // The lookup goes by script name, not by frame prefix, so only the names listed for this
        // very speaker pass.
        EXPECT_NE(expression(*who, parsed.expression), nullptr) << "unknown expression";
        faces.insert(parsed.speaker + " " + parsed.expression);
        EXPECT_FALSE(parsed.text.empty());
      }
    }
  }
  // Between them the scripts use the whole script language and every face.
  for (const char* command :
       {"bg", "bg hide", "music", "music fadeIn", "music fadeOut", "music stop", "sound", "effect black",
        "effect resetColor", "effect enterStageLeft", "effect enterStageRight", "effect exitStageLeft",
        "effect exitStageRight", "effect fadeIn", "effect fadeOut", "effect flip", "effect rightSide", "effect toLeft",
        "effect toRight", "effect hidden"}) {
    EXPECT_TRUE(commands.count(command)) << "no script uses " << command;
  }
  for (const auto& p : assetgen::names::portraits) {
    // Names sharing a prefix still count separately: "gf default" and "gf smile" both use
    // gfneutral.png, yet a script must show each.
    for (const auto& e : p.expressions) {
      const std::string face = std::string(p.key) + " " + std::string(e.name);
      EXPECT_TRUE(e.name.empty() || faces.count(face)) << "no script shows " << face;
    }
  }
}

TEST(TextFiles, PortraitSheetsHaveAFrameForEveryExpression) {
  for (const auto& p : assetgen::names::portraits) {
    const std::string path = "assets/images/portraits/" + std::string(p.key) + ".xml";
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_file(path.c_str())) << path;
    std::vector<std::string> frames;
    for (const auto& sub : xml.child("TextureAtlas").children("SubTexture")) frames.push_back(sub.attribute("name").value());
    for (const auto& e : p.expressions) {
      if (e.name.empty()) continue;
      // rfind from position 0 can match only at the start, so prefix "B2" accepts a frame named
      // "B20000".
      const bool found = std::any_of(frames.begin(), frames.end(), [&](const std::string& f) { return f.rfind(e.prefix, 0) == 0; });
      EXPECT_TRUE(found) << path << " has no frame for \"" << e.name << "\" (prefix \"" << e.prefix << "\")";
    }
  }
}

TEST(TextFiles, DataListsHoldTheMenusEntries) {
  const std::map<std::string, std::vector<std::string>> expected = {
      {"assets/data/characterList.txt",
       {"basti", "bf", "bf-evil", "bf-flamebrain", "emmi", "emmi-big", "emmimdm", "emmimdm3", "gf", "gf-cola", "gf-crate",
        "gf-evilpop", "gf-flamebrain", "gf-mdm", "vub"}},
      {"assets/data/gfList.txt", {"gf", "gf-cola", "gf-crate", "gf-evilpop", "gf-flamebrain", "gf-mdm"}},
      {"assets/data/stageList.txt", {"mansion", "store", "arcade", "mansionevil"}},
      {"assets/data/version.txt", {"XKQ: v0.2.7 | Vantor: v3.7"}},
  };
  for (const auto& [path, entries] : expected) {
    const std::string text = readFile(path);
    EXPECT_EQ(text.find('\r'), std::string::npos) << path;
    // Whole vectors are compared, so an extra, missing or reordered entry fails. A final LF makes
    // no difference, since lines() adds no piece for it.
    EXPECT_EQ(lines(text), entries) << path;
  }
  const auto weeks = lines(readFile("assets/data/weekNames.txt"));
  // Only the first two names are pinned and later ones are free; the size check keeps the indexing
  // below in range.
  ASSERT_GE(weeks.size(), 2u);
  EXPECT_EQ(weeks[0], "Quorvel");
  EXPECT_EQ(weeks[1], "Canned Soda Conjurer");
}
