// The table of every generated asset: unit frames by family, sheet pages, and the screen pictures with
// the rectangles the game cuts out of them.
#include "tools/assetgen/Manifest.h"

#include <cstdio>
#include <map>

namespace assetgen {
namespace {

// Pads to at least two digits: 7 gives "07" and 36 gives "36". Frame names are looked up as exact
// text, so the padding is part of the name.
std::string twoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

// One frame of a family, without its size, page or colour, so the same list can serve several
// sheets. `number` ends up in the file name; `phase` counts from 0 to `phases` - 1, and a still is
// phase 0 of 1. `right` comes last with a default because only the Finister's lists set it.
struct Role {
    int number;
    Pose pose;
    bool front;
    int phase;
    int phases;
    bool right = false;
};

// Adds `count` consecutive frame numbers starting at `first`, one animation phase each.
void addRun(std::vector<Role>& roles, int first, int count, Pose pose, bool front) {
    // A run of 6 from 7 gives numbers 7 to 12 with phases 0 to 5 of 6. It appends, so several runs
    // can build up one list.
    for (int i = 0; i < count; ++i) {
        roles.push_back({first + i, pose, front, i, count});
    }
}

// Turns roles into named frames: prefix "ten01_" and number 7 give "ten01_07.png". `page` is the
// zero-based high-resolution page, which buildSheetPages uses as an index. The braces fill the
// drawing by position, and there `right` comes before the phases, unlike in Role.
void addFrames(std::vector<SheetFrame>& out, const std::string& prefix, int w, int h, int page,
               Subject subject, int variant, const std::vector<Role>& roles) {
    for (const Role& r : roles) {
        out.push_back({prefix + twoDigits(r.number) + ".png",
                       w,
                       h,
                       page,
                       {subject, variant, r.pose, r.front, r.right, r.phase, r.phases}});
    }
}

// Walk rows 0 (back) and 1 (front), death row 2 read by the corpse as 13-16, egg 17: the numbering
// every animal family shares.
std::vector<Role> animalBase() {
    // Numbers 1 to 17 are filled without a gap, which is why animalActions starts at 18. Death and
    // Egg exist in the front view only.
    std::vector<Role> roles;
    addRun(roles, 1, 6, Pose::Walk, false);
    addRun(roles, 7, 6, Pose::Walk, true);
    addRun(roles, 13, 4, Pose::Death, true);
    roles.push_back({17, Pose::Egg, true, 0, 1});
    return roles;
}

// Bite and attack rows: Oozy (one set of six), Ellyps and Headram (four-frame rows 4-7 numbered
// from 18), Rex (six-frame rows 4-7 numbered from 18).
std::vector<Role> animalActions(Subject s) {
    // A family not named here, such as Dot or Rawberry, gets an empty list and keeps just the 17
    // base frames. The others end at 29 (Oozy), 33 (Ellyps and Headram) and 41 (Rex).
    std::vector<Role> roles;
    if (s == Subject::Oozy) {
        addRun(roles, 18, 6, Pose::Bite, false);
        addRun(roles, 24, 6, Pose::Bite, true);
    } else if (s == Subject::Ellyps || s == Subject::Headram) {
        addRun(roles, 18, 4, Pose::Bite, false);
        addRun(roles, 22, 4, Pose::Bite, true);
        addRun(roles, 26, 4, Pose::Attack, false);
        addRun(roles, 30, 4, Pose::Attack, true);
    } else if (s == Subject::Rex) {
        addRun(roles, 18, 6, Pose::Bite, false);
        addRun(roles, 24, 6, Pose::Bite, true);
        addRun(roles, 30, 6, Pose::Attack, false);
        addRun(roles, 36, 6, Pose::Attack, true);
    }
    return roles;
}

// The order of the result matters to buildSheetPages, which refers to frames by index. Names have
// to be unique, since findFrame looks frames up by name alone.
std::vector<SheetFrame> buildUnitFrames() {
    std::vector<SheetFrame> f;

    // Animals: one sheet number per species row; the sheet number is the colour variant.
    struct Animal {
        Subject subject;
        std::string word;   // family word of the frame names
        std::string suffix; // "a" after the sheet number for the four families drawn on set a
        // Also the number of colour variants. The name puts a fixed "0" before the sheet number,
        // so this must stay below ten.
        int sheets;
        int cell;
        // First high-resolution page of the family; a family of eight sheets also takes the next
        // one.
        int page;
    };
    const Animal animals[] = {
        {Subject::Dot, "ten", "", 4, 64, 0},          {Subject::Rawberry, "ten_r", "", 2, 64, 0},
        {Subject::Oozy, "tamatukuri", "a", 4, 64, 0}, {Subject::Ellyps, "thirteen", "a", 4, 64, 0},
        {Subject::Headram, "zusi", "a", 8, 128, 1},   {Subject::Rex, "gamou", "a", 8, 128, 3},
    };
    for (const Animal& a : animals) {
        // `s` is the zero-based variant, while the sheet number in the name is one higher.
        for (int s = 0; s < a.sheets; ++s) {
            std::vector<Role> roles = animalBase();
            for (const Role& r : animalActions(a.subject)) {
                roles.push_back(r);
            }
            // The two big families fill two pages each, four species per page.
            const int page = a.sheets == 8 ? a.page + s / 4 : a.page;
            // For the fifth Headram sheet `s` is 4, so the page is 1 + 4 / 4 = 2, the first name
            // is "zusi05a_01.png" and the variant is 4. Rex takes pages 3 and 4 in the same way.
            addFrames(f, a.word + "0" + std::to_string(s + 1) + a.suffix + "_", a.cell, a.cell, page,
                      a.subject, s, roles);
        }
    }
    // The Oozy's spit and its splash, and the Rawberry's burst, exist once, on the first sheet.
    addFrames(f, "tamatukuri01a_", 64, 64, 0, Subject::Spit, 0, {{30, Pose::Still, true, 0, 1}});
    // Numbers 30 and 31 follow the last Oozy bite frame, 29, so they share the sheet's prefix
    // without taking a name already in use.
    addFrames(f, "tamatukuri01a_", 64, 64, 0, Subject::SpitSplash, 0, {{31, Pose::Still, true, 0, 1}});
    // The burst effect composes "ten_r01_e" + column (+ 1 at creation): columns 1 and 2.
    for (int e = 1; e <= 2; ++e) {
        // Pushed directly because these names carry a single unpadded digit, "ten_r01_e1.png" and
        // "ten_r01_e2.png", which addFrames cannot produce. Their phases are 0 and 1 of 2.
        f.push_back({"ten_r01_e" + std::to_string(e) + ".png",
                     64,
                     64,
                     0,
                     {Subject::RawberryBurst, 0, Pose::Still, true, false, e - 1, 2}});
    }

    // Shrub and Orchard: one sheet, four colour rows side by side in the numbering.
    for (int c = 0; c < 4; ++c) {
        // Each colour takes five numbers: for `c` = 2, 11 is grown, 12 to 14 wither and 15 is the
        // seed. The colour is passed on as the variant.
        std::vector<Role> shrub{{5 * c + 1, Pose::Grown, true, 0, 1}};
        addRun(shrub, 5 * c + 2, 3, Pose::Wither, true);
        shrub.push_back({5 * c + 5, Pose::Seed, true, 0, 1});
        addFrames(f, "hana01_", 64, 64, 0, Subject::Shrub, c, shrub);

        // Each colour takes ten numbers, not all used: for `c` = 1, 11 is grown, 15 is the seed,
        // 16 to 20 wither, and 12 to 14 have no frame.
        std::vector<Role> orchard{{10 * c + 1, Pose::Grown, true, 0, 1},
                                  {10 * c + 5, Pose::Seed, true, 0, 1}};
        addRun(orchard, 10 * c + 6, 5, Pose::Wither, true);
        addFrames(f, "konohana01_", 64, 64, 0, Subject::Orchard, c, orchard);
    }
    for (int s = 0; s < 4; ++s) {
        // These three plant families have one sheet per colour, numbered from 1 in the name, while
        // the variant passed to addFrames is the zero-based `s`.
        const std::string n = std::to_string(s + 1);
        // Greenroof tree: 01 grown, 02-06 withering, 07 seed.
        std::vector<Role> tree{{1, Pose::Grown, true, 0, 1}};
        addRun(tree, 2, 5, Pose::Wither, true);
        tree.push_back({7, Pose::Seed, true, 0, 1});
        addFrames(f, "ngk0" + n + "_", 128, 128, 5, Subject::Greenroof, s, tree);

        // Palm: 01-06 sway, 07-10 bite, 11-14 spore volley, 15 spore, 16 spore burst, 17-20
        // withering, 21 seed.
        std::vector<Role> palm;
        // Walk stands for the swaying. The list leaves out 15 and 16, because the spore and its
        // burst are subjects of their own and are added under the same prefix below.
        addRun(palm, 1, 6, Pose::Walk, true);
        addRun(palm, 7, 4, Pose::Bite, true);
        addRun(palm, 11, 4, Pose::Shoot, true);
        addRun(palm, 17, 4, Pose::Wither, true);
        palm.push_back({21, Pose::Seed, true, 0, 1});
        addFrames(f, "nawate0" + n + "_", 64, 64, 0, Subject::Palm, s, palm);
        addFrames(f, "nawate0" + n + "_", 64, 64, 0, Subject::Spore, s, {{15, Pose::Still, true, 0, 1}});
        addFrames(f, "nawate0" + n + "_", 64, 64, 0, Subject::SporeBurst, s, {{16, Pose::Still, true, 0, 1}});

        // Trench: 01-06 idle, 07-10 bite, 11-16 melt, 17-20 withering, 21 seed.
        std::vector<Role> trench;
        // Walk stands for the idle loop and Attack for the melt. Unlike the Palm's list, this one
        // fills 1 to 21 without a gap.
        addRun(trench, 1, 6, Pose::Walk, true);
        addRun(trench, 7, 4, Pose::Bite, true);
        addRun(trench, 11, 6, Pose::Attack, true);
        addRun(trench, 17, 4, Pose::Wither, true);
        trench.push_back({21, Pose::Seed, true, 0, 1});
        addFrames(f, "koboreguchi0" + n + "_", 128, 128, 5, Subject::Trench, s, trench);
    }

    // Nutrients and the zap-mode icon.
    addFrames(f, "effe_", 64, 64, 0, Subject::BlueFood, 0, {{3, Pose::Still, true, 0, 1}});
    addFrames(f, "effe_", 64, 64, 0, Subject::RedFood, 0, {{4, Pose::Still, true, 0, 1}});
    // The letter before the number keeps "effe_l01.png" apart from the numbered "effe_" frames.
    f.push_back({"effe_l01.png", 64, 64, 0, {Subject::ZapIcon, 0, Pose::Still, true, false, 0, 1}});

    // Peep family: two sheet rows each (back, front), four columns used of six.
    const Subject peeps[] = {Subject::Peep, Subject::Peepo, Subject::Peepix};
    for (int c = 0; c < 3; ++c) {
        // Each member takes twelve numbers, two rows of six. For `c` = 1 the back view is 13 to 16
        // and the front view 19 to 22; 17, 18, 23 and 24 have no frame. The subject tells the
        // three apart, as the variant is 0 for all.
        std::vector<Role> roles;
        addRun(roles, 12 * c + 1, 4, Pose::Walk, false);
        addRun(roles, 12 * c + 7, 4, Pose::Walk, true);
        addFrames(f, "sumi01_", 64, 64, 0, peeps[c], 0, roles);
    }
    {
        std::vector<Role> roles;
        // The front row starts at 9 here, not at 7 as in the Peep family, so 5 to 8 have no frame.
        addRun(roles, 1, 4, Pose::Walk, false);
        addRun(roles, 9, 4, Pose::Walk, true);
        addFrames(f, "suita01_", 64, 64, 0, Subject::Richmond, 0, roles);
    }
    // Roobix and Eblo: walk rows 0-1, action rows 2 (back) and 3 (front), six columns each.
    for (Subject s : {Subject::Roobix, Subject::Eblo}) {
        std::vector<Role> roles;
        addRun(roles, 1, 6, Pose::Walk, false);
        addRun(roles, 7, 6, Pose::Walk, true);
        // Both machines use the same numbers, 13 to 24, for their action; only the pose differs,
        // Attack for Roobix and Shoot for Eblo.
        addRun(roles, 13, 6, s == Subject::Roobix ? Pose::Attack : Pose::Shoot, false);
        addRun(roles, 19, 6, s == Subject::Roobix ? Pose::Attack : Pose::Shoot, true);
        addFrames(f, s == Subject::Roobix ? "dainichi01_" : "nakamozu01_", 128, 128, 5, s, 0, roles);
    }
    // Finister: set a holds the back views (left 01, right 02, and two firing steps), set b the
    // front views, firing sequences 01-04 (right) and 07-10 (left).
    {
        // Written out by hand because the phases do not follow the numbers: 1 and 2 are the same
        // step 0 seen from the two sides, and 3 and 4 are steps 2 and 3. Step 1 has no back view.
        std::vector<Role> a{{1, Pose::Shoot, false, 0, 4, false},
                            {2, Pose::Shoot, false, 0, 4, true},
                            {3, Pose::Shoot, false, 2, 4, false},
                            {4, Pose::Shoot, false, 3, 4, false}};
        addFrames(f, "taniyon01a_", 256, 256, 6, Subject::Finister, 0, a);
        std::vector<Role> b;
        // Each step adds its right and left frame together, so the list runs 1, 7, 2, 8 and so on.
        // Names come from the numbers, so this order does not affect them; 5 and 6 have no frame.
        for (int i = 0; i < 4; ++i) {
            b.push_back({1 + i, Pose::Shoot, true, i, 4, true});
            b.push_back({7 + i, Pose::Shoot, true, i, 4, false});
        }
        addFrames(f, "taniyon01b_", 256, 256, 6, Subject::Finister, 0, b);
    }
    {
        // Frame 1 is the only walking frame. The firing run starts at 5, and 2 to 4 have no frame.
        std::vector<Role> roles{{1, Pose::Walk, true, 0, 1}};
        addRun(roles, 5, 4, Pose::Shoot, true);
        addFrames(f, "tondabayashi01_", 256, 256, 6, Subject::Ufahh, 0, roles);
    }
    // The tower has a single frame, so its name has no underscore and frame number.
    f.push_back({"tutenkaku01.png", 256, 512, 6, {Subject::AwfulTower, 0, Pose::Still, true, false, 0, 1}});
    // Towerton: 01-02 at rest, 03-07 the gate opening (03, 04, 05 wide open) and closing (06, 07).
    {
        std::vector<Role> roles{{1, Pose::Still, true, 0, 1}};
        // The run covers 2 to 7, so the resting frame 02 is phase 0 of the gate's movement and the
        // gate frames 03 to 07 are phases 1 to 5 of 6.
        addRun(roles, 2, 6, Pose::Shoot, true);
        addFrames(f, "guransyato01_", 256, 512, 6, Subject::Towerton, 0, roles);
    }
    // SILOrd: set a 01 at rest, 02-05 the roof glowing; 06-09 the nuclear bomb (256 square);
    // set b 01-06 the launch flash fading from 06 to 01.
    {
        std::vector<Role> roles{{1, Pose::Still, true, 0, 1}};
        addRun(roles, 2, 4, Pose::Glow, true);
        addFrames(f, "marubiru01a_", 256, 512, 7, Subject::Silord, 0, roles);
        // The bomb shares the building's prefix but not its size or subject, so it needs a list
        // and a call of its own; its numbers continue after the roof's 05.
        std::vector<Role> bomb;
        addRun(bomb, 6, 4, Pose::Still, true);
        addFrames(f, "marubiru01a_", 256, 256, 7, Subject::NuclearBomb, 0, bomb);
        std::vector<Role> launch;
        // Phases rise with the numbers while the flash runs from 06 down to 01, so phase 5 is its
        // start and phase 0 its faint end.
        addRun(launch, 1, 6, Pose::Launch, true);
        addFrames(f, "marubiru01b_", 256, 512, 7, Subject::Silord, 0, launch);
    }
    return f;
}

// Builds ten pages in a fixed order, high resolution at 0 to 7 and low resolution at 8 and 9. Each
// frame is listed on exactly two of them, one per set, and its `hdPage` must lie between 0 and 7.
std::vector<SheetPage> buildSheetPages(const std::vector<SheetFrame>& frames) {
    std::vector<SheetPage> pages;
    for (int p = 0; p < 8; ++p) {
        // File names count from "01" while `hdPage` counts from 0, so page 0 is "01.plist".
        const std::string n = "0" + std::to_string(p + 1);
        pages.push_back({"image/UnitsPacking/" + n + ".plist",
                         "image/UnitsPacking/" + n + ".png",
                         "imageHD",
                         2,
                         4096,
                         {}});
    }
    // The low-resolution set packs the same frames into two larger pages: the first four
    // high-resolution pages into one, the last four into the other.
    for (int p = 0; p < 2; ++p) {
        const std::string n = "verdania_chara0" + std::to_string(p + 1);
        pages.push_back({"image/UnitsPacking/" + n + ".plist",
                         "image/UnitsPacking/" + n + ".png",
                         "imageSD",
                         1,
                         4096,
                         {}});
    }
    // Pages hold indices into `frames`, not copies, so they make sense only together with the same
    // list in the same order.
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        pages[frames[i].hdPage].frames.push_back(i);
        // The 8 skips the high-resolution pages. Rex straddles the split: its first four sheets
        // (`hdPage` 3) go to page 8 and its last four (`hdPage` 4) to page 9.
        pages[8 + (frames[i].hdPage < 4 ? 0 : 1)].frames.push_back(i);
    }
    return pages;
}

// Takes the rectangles before the language and page, although Picture stores them last, so that
// the many pictures without a language can leave off the tail. An empty language marks a picture
// shared by all languages, and page 0 one that is not part of a numbered series.
Picture pic(std::string path, int w, int h, std::string kind, std::vector<NamedRect> rects = {},
            std::string language = "", int page = 0) {
    return {std::move(path), w, h, std::move(kind), std::move(language), page, std::move(rects)};
}

// The 64-point cells of the effect and shot textures that the effect and projectile tables name.
std::vector<NamedRect> cells(std::initializer_list<std::pair<int, int>> colRows) {
    // Column comes first, then row: {4, 1} becomes "cell 4,1" at x 256, y 64.
    std::vector<NamedRect> rects;
    for (auto [c, r] : colRows) {
        rects.push_back({"cell " + std::to_string(c) + "," + std::to_string(r), 64 * c, 64 * r, 64, 64});
    }
    return rects;
}

std::vector<Picture> buildPictures() {
    std::vector<Picture> p;
    const std::string c1 = "image/Combined1/";

    // World pictures.
    for (int i = 1; i <= 3; ++i) {
        // `i` is passed as the page as well as written into the name, so the three backgrounds can
        // be told apart though they share one kind. The strip is the ground's bottom quarter, rows
        // 450 to 599.
        p.push_back(pic(c1 + "haikei" + std::to_string(i) + ".png", 800, 600, "background",
                        {{"ground", 0, 0, 800, 600}, {"strip", 0, 450, 800, 150}}, "", i));
    }
    p.push_back(pic(c1 + "kage.png", 256, 256, "shadow", {{"shadow", 71, 163, 127, 63}}));
    {
        std::vector<NamedRect> r = cells({{0, 0},
                                          {0, 2},
                                          {4, 1},
                                          {5, 1},
                                          {6, 1},
                                          {0, 7},
                                          {4, 4},
                                          {4, 2},
                                          {5, 5},
                                          {5, 6},
                                          {2, 5},
                                          {3, 5},
                                          {3, 6},
                                          {2, 6},
                                          {0, 6}});
        // This is the grid's column 0, row 1, which the list above leaves out because it goes by a
        // name of its own.
        r.push_back({"select marker", 0, 64, 64, 64});
        p.push_back(pic(c1 + "effe.png", 512, 512, "effects", r));
    }
    p.push_back(pic(c1 + "tamatukuri01a.png", 512, 512, "shots-oozy", cells({{6, 4}, {7, 4}})));
    p.push_back(
        pic(c1 + "nawate01.png", 512, 512, "shots-palm", cells({{4, 2}, {5, 2}, {4, 6}, {5, 6}}), "", 1));
    // The page repeats the number in the file name, 1 above and 3 here, as both textures have the
    // same kind and cells.
    p.push_back(
        pic(c1 + "nawate03.png", 512, 512, "shots-palm", cells({{4, 2}, {5, 2}, {4, 6}, {5, 6}}), "", 3));
    p.push_back(
        pic(c1 + "marubiru01a.png", 512, 512, "shots-silord", cells({{1, 0}, {2, 0}, {2, 1}, {3, 0}})));
    p.push_back(pic(c1 + "ten_r01.png", 512, 512, "shots-rawberry", cells({{1, 3}})));

    // Heads-up display and tutorial pieces.
    {
        // The balloon's pieces touch without a gap: left 384 to 385, middle 386 to 414, right 415
        // to 416. Moving one means moving its neighbours.
        std::vector<NamedRect> r{
            {"bottom bar", 0, 0, 800, 61},        {"mission button", 64, 63, 94, 27},
            {"chart button", 160, 63, 71, 24},    {"give-up button", 240, 63, 90, 30},
            {"book button", 420, 63, 58, 25},     {"clock label", 0, 62, 61, 26},
            {"clock separator", 328, 96, 32, 32}, {"forest-power icon", 128, 128, 34, 34},
            {"give-up yes", 0, 128, 38, 26},      {"give-up no", 61, 128, 29, 25},
            {"warning A", 0, 192, 240, 61},       {"warning B", 256, 192, 240, 61},
            {"clear banner", 0, 256, 263, 57},    {"failure banner", 288, 256, 198, 49},
            {"marker", 320, 128, 22, 30},         {"balloon middle", 386, 128, 29, 33},
            {"balloon left", 384, 128, 2, 33},    {"balloon right", 415, 128, 2, 33},
        };
        for (int d = 0; d < 10; ++d) {
            // Digits start 8 pixels in and are 32 wide, so 9 covers x 296 to 327 and ends exactly
            // where the clock separator begins.
            r.push_back({"digit " + std::to_string(d), 8 + 32 * d, 96, 32, 32});
        }
        p.push_back(pic(c1 + "system_gra.png", 1024, 512, "hud", r));
    }
    p.push_back(pic("image/font_icons.png", 64, 32, "font-icons",
                    {{"egg icon", 0, 0, 32, 32}, {"seed icon", 32, 0, 32, 32}}));

    // Loupe.
    p.push_back(pic("image/lupemask_128_back.png", 128, 128, "loupe-back"));
    p.push_back(pic("image/lupemask_128.png", 128, 128, "loupe-mask"));
    p.push_back(pic("image/lupe_128.png", 128, 128, "loupe-rim"));

    // Start-up: loading animation, letterbox bands, logos.
    p.push_back(pic("image/loading.png", 188, 40, "loading", {{"loading", 0, 0, 188, 40}}));
    p.push_back(pic("image/bsk_frame_0.png", 960, 256, "band-top", {{"band", 0, 0, 960, 256}}));
    p.push_back(pic("image/bsk_frame_right_0.png", 256, 544, "band-right", {{"band", 0, 0, 256, 544}}));
    p.push_back(pic("image/bsk_frame_left_0.png", 256, 544, "band-left", {{"band", 0, 0, 256, 544}}));
    // Shared by the full-screen pictures and by the larger title sheet, whose start, credits and
    // help pieces lie below the screen's 544 rows.
    const NamedRect screen{"screen", 0, 0, 960, 544};
    p.push_back(pic("image/Logo_Korvel.png", 960, 544, "logo-korvel", {screen}));
    p.push_back(pic("image/logo_verdania_black.png", 960, 544, "logo-verdania", {screen}));
    p.push_back(pic("image/Logo_Brisk.png", 960, 544, "logo-brisk", {screen}));

    // Title.
    p.push_back(pic(
        "image/Language_jp/title_jp.png", 1024, 1024, "title",
        {screen, {"start", 1, 734, 217, 39}, {"credits", 0, 860, 112, 34}, {"help", 0, 796, 92, 35}}, "jp"));
    p.push_back(pic("image/Language_jp/titlebanner_jp.png", 652, 145, "title-banner",
                    {{"banner", 0, 0, 652, 145}}, "jp"));
    p.push_back(pic("image/Language_en/titlebanner_en.png", 652, 145, "title-banner",
                    {{"banner", 0, 0, 652, 145}}, "en"));
    p.push_back(pic("image/Language/titlebanner.png", 652, 145, "title-banner", {{"banner", 0, 0, 652, 145}}, "fr"));
    // One picture for all languages, with a 64-pixel row for each language that can be current.
    p.push_back(pic("image/change_icon.png", 198, 192, "language-icon",
                    {{"while English", 0, 0, 198, 64},
                     {"while Japanese", 0, 64, 198, 64},
                     {"while French", 0, 128, 198, 64}}));

    // Pictures with words: the Japanese and English sets carry a language part in their names, the
    // French set has none.
    struct Lang {
        // The suffix goes before ".png" and is empty for French, so `code`, not the file name,
        // says which language a picture belongs to.
        std::string folder, suffix, code;
    };
    const Lang langs[] = {{"image/Language_jp/", "_jp", "jp"},
                          {"image/Language_en/", "_en", "en"},
                          {"image/Language/", "", "fr"}};
    // Each language gets 14 pictures: a chart, four opening pages, three endings, five help pages
    // and the credits. English opening page 3, for example, is
    // "image/Language_en/opening03_en.png".
    for (const Lang& l : langs) {
        p.push_back(pic(l.folder + "chart" + l.suffix + ".png", 960, 544, "chart", {screen}, l.code));
        // The opening's numbering starts at 2; there is no page 1 among these pictures.
        for (int page = 2; page <= 5; ++page) {
            p.push_back(pic(l.folder + "opening0" + std::to_string(page) + l.suffix + ".png", 960, 544,
                            "opening", {screen}, l.code, page));
        }
        for (int page = 1; page <= 3; ++page) {
            p.push_back(pic(l.folder + "ending0" + std::to_string(page) + l.suffix + ".png", 960, 544,
                            "ending", {screen}, l.code, page));
        }
        for (int page = 1; page <= 5; ++page) {
            p.push_back(pic(l.folder + "help0" + std::to_string(page) + l.suffix + ".png", 960, 544, "help",
                            {screen}, l.code, page));
        }
        // The credits carry no suffix in any language, so only the folder keeps the three files
        // apart. The two halves of 272 rows together make one screen height of 544.
        p.push_back(pic(l.folder + "CREDITS.png", 960, 2048, "credits",
                        {{"upper half", 0, 0, 960, 272}, {"lower half", 0, 272, 960, 272}}, l.code));
    }

    // Stage select.
    {
        std::vector<NamedRect> r{
            {"background", 0, 0, 800, 600}, {"title", 862, 0, 142, 35}, {"lock", 801, 0, 43, 71}};
        for (int j = 0; j < 50; ++j) {
            // Fifty stages in rows of ten: `j` = 36 is stage 37, column 6 and row 3, at x 282, y
            // 829. Its unlocked picture lies 480 to the right, at x 762, clear of the locked
            // block, which ends at x 470.
            const int a = j % 10, b = j / 10;
            r.push_back({"stage " + std::to_string(j + 1), 47 * a, 601 + 76 * b, 47, 76});
            r.push_back({"stage " + std::to_string(j + 1) + " unlocked", 47 * a + 480, 601 + 76 * b, 47, 76});
        }
        p.push_back(pic(c1 + "gamemenu.png", 1024, 1024, "stage-select", r));
    }
    p.push_back(pic(c1 + "gamemenu2.png", 512, 384, "stage-menu",
                    {{"book", 0, 0, 76, 34},
                     {"opening", 0, 48, 125, 37},
                     {"campaign 1", 0, 96, 146, 37},
                     {"campaign 2", 0, 144, 148, 37},
                     {"campaign 3", 0, 192, 148, 37},
                     {"ending", 0, 240, 97, 36},
                     {"free mode", 0, 288, 71, 38},
                     {"back", 0, 336, 60, 33},
                     {"lock", 155, 0, 170, 48},
                     {"lock 2", 155, 49, 170, 48}}));
    p.push_back(pic(c1 + "gamemenu3.png", 660, 120, "description-panel", {{"panel", 0, 0, 660, 120}}));

    // Book.
    {
        std::vector<NamedRect> r{{"page", 0, 0, 800, 600},
                                 {"title tag", 801, 51, 110, 50},
                                 {"back", 801, 0, 110, 50},
                                 {"text panel", 802, 129, 123, 664},
                                 {"placeholder", 928, 0, 25, 43}};
        // Kept in a list of its own because book2.png uses the same rectangles at the same places.
        std::vector<NamedRect> species;
        for (int row = 0; row < 50; ++row) {
            species.push_back(
                {"species " + std::to_string(row), 68 * (row % 10), 601 + 75 * (row / 10), 54, 72});
        }
        // Copied rather than moved, since `species` is used again for the second picture.
        r.insert(r.end(), species.begin(), species.end());
        p.push_back(pic(c1 + "book.png", 1024, 1024, "book", r));
        p.push_back(pic(c1 + "book2.png", 1024, 1024, "book-species", species));
    }
    return p;
}

} // namespace

// buildSheetPages writes the same two pairs into its pages by hand, so a change here has to be
// made there too.
const std::vector<ImageSet>& imageSets() {
    static const std::vector<ImageSet> sets{{"imageHD", 2}, {"imageSD", 1}};
    return sets;
}

// Built on the first call and never changed afterwards, so indices and pointers into the list stay
// valid for as long as the program runs.
const std::vector<SheetFrame>& unitFrames() {
    static const std::vector<SheetFrame> frames = buildUnitFrames();
    return frames;
}

// Built from unitFrames() itself, so the frame indices in the pages refer to that list; the call
// also makes sure the frames exist first.
const std::vector<SheetPage>& sheetPages() {
    static const std::vector<SheetPage> pages = buildSheetPages(unitFrames());
    return pages;
}

const std::vector<Picture>& pictures() {
    static const std::vector<Picture> all = buildPictures();
    return all;
}

// Returns null for an unknown name. The index is built on the first call and its pointers lead
// into the list held by unitFrames(), so the caller must not delete them.
const SheetFrame* findFrame(const std::string& name) {
    static const std::map<std::string, const SheetFrame*> byName = [] {
        std::map<std::string, const SheetFrame*> m;
        for (const SheetFrame& f : unitFrames()) {
            // emplace keeps the entry already there, so if a name occurred twice the earlier frame
            // would be the one found.
            m.emplace(f.name, &f);
        }
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

} // namespace assetgen
