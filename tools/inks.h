// The colours the tile pictures are drawn in. Every ink is one fixed entry of each picture's GIF
// colour table, so a picture is written exactly as it is drawn. Ink 0 is the transparent
// background through which the board's sand floor shows.
#pragma once

#include "boardstyle.h"

#include <QColor>

#include <cstdint>

namespace pictures {

enum class ink : std::uint8_t {
    clear,
    outline,
    white,
    // plain wall
    stonemortar,
    stone,
    stonelight,
    stonedark,
    // walls that take hits
    brickmortar,
    brick,
    bricklight,
    brickdark,
    // studs, rivets and hubs
    metal,
    metallight,
    // fixed cannons
    steel,
    steellight,
    steeldark,
    // rail cannons
    brass,
    brasslight,
    brassdark,
    // barrels and wheels
    gun,
    gunlight,
    // rails
    rail,
    raillight,
    sleeper,
    sleeperdark,
    // exits
    frame,
    framelight,
    door,
    doorlight,
    doordark,
    glow,
    glowlight,
    glowdark,
    // mirrors
    glass,
    glassdark,
    backing,
    hatch,
    // paths
    kerb,
    kerblight,
    kerbdark,
    lane,
    // the block the shot passes once
    pass,
    passlight,
    // box
    wood,
    woodlight,
    wooddark,
    // slime
    slime,
    slimelight,
    slimedark,
    // shot
    shot,
    shotcore,
    shotrim,
};

inline constexpr int inkcount = static_cast<int>(ink::shotrim) + 1;

// The board's floor colour; the transparent entry carries it for viewers that ignore
// transparency.
inline constexpr QRgb sand = boardstyle::floor;

constexpr QRgb colourof(ink i) {
    switch (i) {
    case ink::clear:
        return sand & 0x00ffffffu;
    case ink::outline:
        return qRgb(0x1c, 0x1a, 0x1e);
    case ink::white:
        return qRgb(0xff, 0xff, 0xff);
    case ink::stonemortar:
        return qRgb(0x4e, 0x4e, 0x56);
    case ink::stone:
        return qRgb(0x92, 0x92, 0x9a);
    case ink::stonelight:
        return qRgb(0xbc, 0xbc, 0xc4);
    case ink::stonedark:
        return qRgb(0x6c, 0x6c, 0x74);
    case ink::brickmortar:
        return qRgb(0x4a, 0x22, 0x1c);
    case ink::brick:
        return qRgb(0xb0, 0x4a, 0x32);
    case ink::bricklight:
        return qRgb(0xde, 0x7c, 0x5c);
    case ink::brickdark:
        return qRgb(0x82, 0x34, 0x26);
    case ink::metal:
        return qRgb(0xa6, 0xaa, 0xb2);
    case ink::metallight:
        return qRgb(0xee, 0xf0, 0xf4);
    case ink::steel:
        return qRgb(0x46, 0x76, 0xa6);
    case ink::steellight:
        return qRgb(0x8a, 0xb6, 0xde);
    case ink::steeldark:
        return qRgb(0x24, 0x42, 0x62);
    case ink::brass:
        return qRgb(0xcc, 0x8c, 0x26);
    case ink::brasslight:
        return qRgb(0xf4, 0xc8, 0x62);
    case ink::brassdark:
        return qRgb(0x7a, 0x4e, 0x12);
    case ink::gun:
        return qRgb(0x3a, 0x3c, 0x44);
    case ink::gunlight:
        return qRgb(0x72, 0x76, 0x82);
    case ink::rail:
        return qRgb(0x5a, 0x62, 0x6c);
    case ink::raillight:
        return qRgb(0xc4, 0xcc, 0xd6);
    case ink::sleeper:
        return qRgb(0x86, 0x5c, 0x3a);
    case ink::sleeperdark:
        return qRgb(0x5a, 0x3c, 0x24);
    case ink::frame:
        return qRgb(0x4a, 0x3e, 0x46);
    case ink::framelight:
        return qRgb(0x76, 0x68, 0x72);
    case ink::door:
        return qRgb(0x7c, 0x62, 0x4e);
    case ink::doorlight:
        return qRgb(0xa4, 0x88, 0x70);
    case ink::doordark:
        return qRgb(0x52, 0x3e, 0x30);
    case ink::glow:
        return qRgb(0x3c, 0xd8, 0x5e);
    case ink::glowlight:
        return qRgb(0xc0, 0xff, 0xc8);
    case ink::glowdark:
        return qRgb(0x16, 0x80, 0x34);
    case ink::glass:
        return qRgb(0x9c, 0xee, 0xfc);
    case ink::glassdark:
        return qRgb(0x52, 0xb4, 0xcc);
    case ink::backing:
        return qRgb(0x2a, 0x30, 0x40);
    case ink::hatch:
        return qRgb(0x5c, 0x66, 0x80);
    case ink::kerb:
        return qRgb(0x3c, 0x50, 0x3e);
    case ink::kerblight:
        return qRgb(0x6c, 0x8a, 0x6a);
    case ink::kerbdark:
        return qRgb(0x22, 0x30, 0x24);
    case ink::lane:
        return qRgb(0xb4, 0xa6, 0x86);
    case ink::pass:
        return qRgb(0x26, 0x6c, 0xa4);
    case ink::passlight:
        return qRgb(0xe6, 0xf4, 0xfa);
    case ink::wood:
        return qRgb(0xb4, 0x7a, 0x3a);
    case ink::woodlight:
        return qRgb(0xdc, 0xa6, 0x5e);
    case ink::wooddark:
        return qRgb(0x6e, 0x44, 0x20);
    case ink::slime:
        return qRgb(0x4c, 0xbe, 0x3a);
    case ink::slimelight:
        return qRgb(0xaa, 0xf0, 0x7a);
    case ink::slimedark:
        return qRgb(0x1e, 0x6c, 0x22);
    case ink::shot:
        return qRgb(0xff, 0x9c, 0x1c);
    case ink::shotcore:
        return qRgb(0xff, 0xe8, 0x5a);
    case ink::shotrim:
        return qRgb(0xc8, 0x1e, 0x16);
    }
    return 0;
}

} // namespace pictures
