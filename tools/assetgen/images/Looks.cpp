/*
 * Builds the design of a cast member by filling one Look: three defaults come first, then the
 * switch overwrites whatever sets that character apart. Variants call lookOf again for the
 * character they are based on and change a few fields, so an edit to a base design also reaches
 * each variant that doesn't set that field itself. The conjurer feeds conjurerBig and
 * conjurerDark, conjurerDark feeds conjurerWild, and the dancer feeds dancerDark and dancerFlame.
 * No state is kept between calls.
 */
#include "images/Looks.h"

namespace assetgen::images {

Look lookOf(Cast cast) {
  Look l;
  // Starting values that a case may replace: the boy keeps all three, while boyEvil replaces all
  // three.
  l.skin = Color::hex(0xF6C9A4);
  l.eyes = Color::hex(0x2E7BD6);
  l.shoes = Color::hex(0xE84A5F);
  switch (cast) {
    case Cast::boy:
      // headphones, a coral hoodie and teal hair: the player
      l.hair = Color::hex(0x2F8F8A);
      l.hairShade = Color::hex(0x1F5F66);
      l.top = Color::hex(0xFF7A5C);
      l.topTrim = Color::hex(0xFFE3B3);
      l.bottom = Color::hex(0x2E3C6E);
      l.accent = Color::hex(0xFFC93C);
      l.headwear = Headwear::headphones;
      break;
    case Cast::boyEvil:
      l.skin = Color::hex(0xD9B8C4);
      l.hair = Color::hex(0x2A1B3D);
      l.hairShade = Color::hex(0x170E24);
      l.top = Color::hex(0x5B2A86);
      l.topTrim = Color::hex(0xC77DFF);
      l.bottom = Color::hex(0x1C1730);
      l.shoes = Color::hex(0x8E1F4F);
      l.accent = Color::hex(0xFF3D7F);
      l.eyes = Color::hex(0xFF3D7F);
      l.glowingEyes = true;
      l.headwear = Headwear::headphones;
      break;
    case Cast::boyFlame:
      l.hair = Color::hex(0x3B2A20);
      // The shade is brighter than the hair here, the reverse of the boy's; flameGirl does the
      // same.
      l.hairShade = Color::hex(0xFF9A2E);
      l.hairStyle = Hair::flameTips;
      l.top = Color::hex(0xE8452C);
      l.topTrim = Color::hex(0xFFD166);
      l.bottom = Color::hex(0x3A2E39);
      l.shoes = Color::hex(0xFFB627);
      l.accent = Color::hex(0xFFD166);
      l.headwear = Headwear::headphones;
      break;
    case Cast::conjurer:
      // the soda conjurer: lilac hair, a tall hat with a fizz band, teal robe
      l.skin = Color::hex(0xFBD9C4);
      l.hair = Color::hex(0xC6A4FF);
      l.hairShade = Color::hex(0x8E6BD8);
      l.hairStyle = Hair::longWaves;
      l.top = Color::hex(0x2BB3A8);
      l.topTrim = Color::hex(0x4A2F7A);
      l.bottom = Color::hex(0x2BB3A8);
      l.shoes = Color::hex(0x4A2F7A);
      l.accent = Color::hex(0xFFD447);
      l.eyes = Color::hex(0x8E44AD);
      l.headwear = Headwear::conjurerHat;
      l.body = Body::robe;
      break;
    case Cast::conjurerBig:
      // This assignment replaces the whole Look, the defaults above included, so it has to come
      // before the overrides; a field set ahead of it would be lost.
      l = lookOf(Cast::conjurer);
      l.top = Color::hex(0xE4508F);
      // Copies the colour just set, which keeps the inherited robe in one colour from top to hem.
      l.bottom = l.top;
      l.topTrim = Color::hex(0x2C3E91);
      l.accent = Color::hex(0x7CF3E0);
      l.bulk = 1.3;
      l.headScale = 1.1;
      break;
    case Cast::conjurerDark:
      l = lookOf(Cast::conjurer);
      l.skin = Color::hex(0xE3C2CF);
      l.hair = Color::hex(0xB0173F);
      l.hairShade = Color::hex(0x6A0C2A);
      l.top = Color::hex(0x2B1838);
      l.bottom = l.top;
      l.topTrim = Color::hex(0x140B1F);
      l.accent = Color::hex(0xFF4D6D);
      l.eyes = Color::hex(0xFF4D6D);
      l.glowingEyes = true;
      break;
    case Cast::conjurerWild:
      // Two levels of inheritance: skin, trim and glowing eyes come from conjurerDark, the hat,
      // robe and shoes from the conjurer beneath it.
      l = lookOf(Cast::conjurerDark);
      l.hairStyle = Hair::wild;
      l.hair = Color::hex(0x39FF9E);
      l.hairShade = Color::hex(0x13A86A);
      l.accent = Color::hex(0x39FF9E);
      // Must follow the accent's line, or the eyes would take conjurerDark's red accent.
      l.eyes = l.accent;
      l.top = Color::hex(0x1E1E3F);
      l.bottom = l.top;
      break;
    case Cast::flameGirl:
      l.skin = Color::hex(0xF2BE98);
      l.hair = Color::hex(0xFF5A1F);
      l.hairShade = Color::hex(0xFFB01F);
      l.hairStyle = Hair::flames;
      l.top = Color::hex(0x7A1E2C);
      l.topTrim = Color::hex(0xFFD166);
      l.bottom = Color::hex(0x2D2A32);
      l.shoes = Color::hex(0x1A1A1F);
      l.accent = Color::hex(0xFFB01F);
      l.eyes = Color::hex(0xE8701A);
      l.body = Body::jacket;
      break;
    case Cast::arcadeBot:
      l.top = Color::hex(0xF2EEE3);
      l.topTrim = Color::hex(0xFF5C8A);
      l.bottom = Color::hex(0x6C7A96);
      l.shoes = Color::hex(0x3F4A66);
      l.accent = Color::hex(0x5CFFD6);
      // With no hair style, this case sets no hair colours; skin and eyes keep the defaults from
      // the top.
      l.hairStyle = Hair::none;
      l.body = Body::bot;
      l.bulk = 1.15;
      break;
    case Cast::dancer:
      // the dancer: a pink bob with a star clip, sunny top, teal skirt
      l.hair = Color::hex(0xFF6FA8);
      l.hairShade = Color::hex(0xC2417A);
      l.hairStyle = Hair::bob;
      l.top = Color::hex(0xFFD35C);
      l.topTrim = Color::hex(0xFFF4D6);
      l.bottom = Color::hex(0x21A6A0);
      l.shoes = Color::hex(0xFF6FA8);
      l.accent = Color::hex(0x21A6A0);
      l.eyes = Color::hex(0x21A6A0);
      l.body = Body::seated;
      break;
    case Cast::dancerDark:
      // The bob and the seated body carry over. Unlike boyEvil and conjurerDark, this variant
      // leaves glowingEyes alone.
      l = lookOf(Cast::dancer);
      l.skin = Color::hex(0xE8C6CF);
      l.hair = Color::hex(0x5D2A8C);
      l.hairShade = Color::hex(0x2E1447);
      l.top = Color::hex(0x24182E);
      l.topTrim = Color::hex(0xFF4D6D);
      l.bottom = Color::hex(0x8E1F4F);
      l.shoes = Color::hex(0x24182E);
      l.accent = Color::hex(0xFF4D6D);
      l.eyes = Color::hex(0xFF4D6D);
      break;
    case Cast::dancerFlame:
      // Trim, shoes and eyes stay the dancer's own.
      l = lookOf(Cast::dancer);
      l.hair = Color::hex(0xFF8C42);
      l.hairShade = Color::hex(0xC04A16);
      l.top = Color::hex(0xE8452C);
      l.bottom = Color::hex(0x3A2E39);
      l.accent = Color::hex(0xFFD166);
      break;
  }
  return l;
}

}  // namespace assetgen::images
