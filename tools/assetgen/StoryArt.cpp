// Pictures with words, in Japanese, English and French: the food and family chart, the five help pages,
// the credits roll and the opening and ending story pages.
#include "tools/assetgen/ScreenArt.h"

#include "tools/assetgen/UnitArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

// One phrase in the three languages the pictures are made in. The members point at string
// literals, so a Words can be copied freely and frees nothing. The initialisers throughout rely on
// the order Japanese, English, French; swapping two entries compiles and puts the wrong language
// on a picture.
struct Words {
    const char* jp;
    const char* en;
    const char* fr;
};

// Only "jp" and "fr" are matched; every other code, the empty one included, gets English. Painters
// that have a wordless version must therefore test for an empty language themselves before they
// call this.
const char* pick(const Words& w, const std::string& language) {
    return language == "jp" ? w.jp : language == "fr" ? w.fr : w.en;
}

// Puts one line of white text on a dark card along the bottom edge. The card covers y from h - 112
// to h - 32, so h - 72 is its middle, and the width limit of w - 170 leaves 25 points free at each
// end of the card. Painters call it last so that no figure covers the words.
void caption(cairo_t* cr, const std::string& line, double w, double h) {
    card(cr, 60, h - 112, w - 120, 80, 18, hex(0x1a2a1a), hex(0xd0f0b0));
    textFit(cr, line, w / 2, h - 72, 28, w - 170, {1, 1, 1}, Align::Centre, 0, {}, true);
}

// Draws a horizontal arrow whose tip is exactly at x1; it points right, so x1 must be well above
// x0. The shaft ends 10 points before the tip and the head starts 14 before it, so the two overlap
// and the shaft's round cap stays hidden inside the head. With x0 = 278 and x1 = 392 the shaft
// runs to 382 and the head covers 378 to 392.
void arrow(cairo_t* cr, double x0, double x1, double y, Rgb c) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1 - 10, y);
    setColour(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x1 - 14, y - 9);
    cairo_line_to(cr, x1 - 14, y + 9);
    cairo_close_path(cr);
    fillFlat(cr, c, shade(c, -0.5), 1);
}

// Paints the four chains as rows of four pictures joined by three arrows, each arrow carrying the
// food and the amount it stands for. With an empty language the title and footnote are left out
// and pictures take the place of the two group labels.
void chart(cairo_t* cr, const Picture& p) {
    const double W = p.width, H = p.height;
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, hex(0xfffaec), H, hex(0xf0e2c0));
    roundRect(cr, 12, 12, W - 24, H - 24, 20);
    setColour(cr, hex(0x8a6a3a));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const bool words = !p.language.empty();
    if (words) {
        text(cr, pick({"変化のチャート", "How seeds and eggs change", "Comment changent graines et œufs"}, p.language), W / 2, 44, 30,
             hex(0x3a2a10), Align::Centre, 0, {}, true);
    }
    // Four chains: seeds by blue and by red food, eggs by blue and by red food. Columns: picture of
    // the start, then three steps with the food needed before each.
    struct Chain {
        const char* frames[4];
        // food[k] belongs to the arrow from frames[k] to frames[k + 1], which is why there is one
        // entry fewer than there are frames.
        int food[3];
        bool red;
    };
    // The row order matters: the loop below takes rows 0 and 1 as seeds and rows 2 and 3 as eggs
    // for the spacing and the band colour, and the group labels are placed to match.
    const Chain chains[] = {
        {{"hana01_05.png", "konohana01_01.png", "ngk01_01.png", "hana01_01.png"}, {2, 4, 4}, false},
        {{"hana01_05.png", "nawate01_01.png", "koboreguchi01_01.png", "hana01_01.png"}, {2, 4, 4}, true},
        {{"ten01_17.png", "tamatukuri01a_07.png", "zusi01a_07.png", "ten01_07.png"}, {1, 2, 4}, false},
        {{"ten01_17.png", "thirteen01a_07.png", "gamou01a_07.png", "ten01_07.png"}, {2, 4, 4}, true},
    };
    const double xs[] = {230, 440, 650, 860};
    for (int c = 0; c < 4; ++c) {
        // Rows are 96 apart with bands 84 high, leaving 12 points between neighbours; the extra 14
        // sets the egg rows apart from the seed rows. The row centres come out at 128, 224, 334
        // and 430.
        const double y = 128 + c * 96 + (c >= 2 ? 14 : 0);
        roundRect(cr, 150, y - 42, W - 180, 84, 16);
        setColour(cr, c < 2 ? hex(0xe0f0c0) : hex(0xf8e0c8), 0.8);
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            const SheetFrame* f = findFrame(chains[c].frames[k]);
            // Frames at least 128 points wide are shrunk and narrower ones enlarged, so that both
            // kinds fit the same 84-point band. A name that findFrame does not know takes the
            // values for narrow frames, and figure then draws nothing.
            const double scale = f != nullptr && f->width >= 128 ? 0.62 : 1.25;
            const double lift = f != nullptr && f->width >= 128 ? 14 : 12;
            figure(cr, chains[c].frames[k], xs[k], y - lift, scale);
        }
        const Rgb food = chains[c].red ? hex(0xff4050) : hex(0x3aa0ff);
        for (int k = 0; k < 3; ++k) {
            // The arrow keeps 48 points clear of both picture centres. Between the columns at 230
            // and 440 it runs from 278 to 392, so its middle is at 335.
            const double x0 = xs[k] + 48, x1 = xs[k + 1] - 48;
            arrow(cr, x0, x1, y + 4, shade(food, -0.2));
            // The icon is painted in a 64-point square from the origin, so the origin is moved and
            // scaled first, giving a square of about 38 points just left of the arrow's middle
            // with the count to its right. Without the restore, the shift and scale would pile up
            // on everything drawn afterwards.
            cairo_save(cr);
            cairo_translate(cr, (x0 + x1) / 2 - 30, y - 40);
            cairo_scale(cr, 0.6, 0.6);
            paintSmall(cr, chains[c].red ? Subject::RedFood : Subject::BlueFood, 0, 0, 64);
            cairo_restore(cr);
            text(cr, "×" + std::to_string(chains[c].food[k]), (x0 + x1) / 2 + 10, y - 20, 22,
                 shade(food, -0.5), Align::Centre, 0, {}, true);
        }
    }
    if (words) {
        // The label heights are the midpoints of the row pairs: 176 lies between 128 and 224, and
        // 382 between 334 and 430. They are fixed numbers, so a change to the row spacing has to
        // be carried over here and to the two figures in the wordless branch.
        text(cr, pick({"種", "Seeds", "Graines"}, p.language), 84, 176, 30, hex(0x2a5a1a), Align::Centre, 0, {}, true);
        text(cr, pick({"卵", "Eggs", "Œufs"}, p.language), 84, 382, 30, hex(0x7a3a1a), Align::Centre, 0, {}, true);
        text(cr,
             pick({"枯れた植物や亡きがらから出た養分が、近くの種や卵にしみこみます。",
                   "Nutrients from withered plants and bodies soak into nearby seeds and eggs.",
                   "Les nutriments des plantes fanées et des corps imprègnent graines et œufs voisins."},
                  p.language),
             W / 2, H - 36, 19, hex(0x3a2a10), Align::Centre);
    } else {
        figure(cr, "hana01_05.png", 84, 166, 1.4);
        figure(cr, "ten01_17.png", 84, 372, 1.4);
    }
}

struct HelpPage {
    Words title;
    Words lines[3];
};

// Entry 0 is page 1. The order must agree with the cases in helpIllustration, which picks its
// drawing by page number and not through this table.
const HelpPage kHelp[] = {
    {{"森を育てよう", "Grow the forest", "Faites pousser la forêt"},
     {{"種から植物が、卵から動物が生まれます。", "Plants grow from seeds, animals hatch from eggs.",
       "Les plantes naissent des graines, les animaux des œufs."},
      {"生き物が増えると「森の力」がたまり、", "Living things earn Forest Power,",
       "Les êtres vivants font monter la Force de la forêt,"},
      {"めずらしい種類が生まれやすくなります。", "and more Forest Power brings rarer species.",
       "qui fait naître des espèces plus rares."}}},
    {{"タップで神の雷", "Tap to zap", "Touchez pour foudroyer"},
     {{"画面をタップすると、そこに雷が落ちます。", "Tap the field and lightning strikes there.",
       "Touchez le terrain : la foudre y tombe."},
      {"増えすぎた生き物を減らして、", "Thin out whatever grows too many", "Éclaircissez ce qui pousse en trop"},
      {"森のバランスを整えましょう。", "and keep the forest in balance.", "et gardez la forêt en équilibre."}}},
    {{"長押しでルーペ", "Hold for the loupe", "Maintenez pour la loupe"},
     {{"指を止めて長押しすると、ルーペが開きます。", "Hold your finger still to open the loupe.",
       "Gardez le doigt immobile : la loupe s'ouvre."},
      {"ねらった生き物を選んで指をはなすと、", "Pick a creature, lift your finger,",
       "Choisissez une créature, levez le doigt,"},
      {"その生き物だけに雷を落とせます。", "and the lightning strikes just that one.",
       "et la foudre ne frappe qu'elle."}}},
    {{"養分で変化する", "Nutrients change things", "Les nutriments transforment"},
     {{"枯れた植物や亡きがらは、青と赤の養分になります。",
       "Withered plants and bodies leave blue and red nutrients.",
       "Plantes fanées et corps laissent des nutriments bleus et rouges."},
      {"養分を吸った種や卵は、別の種類に変わります。", "Seeds and eggs that soak them up change their kind.",
       "Graines et œufs qui les absorbent changent d'espèce."},
      {"変化の道すじはチャートで確かめましょう。", "The chart shows every path.",
       "Le tableau montre tous les chemins."}}},
    {{"機械から森を守ろう", "Defend the forest", "Défendez la forêt"},
     {{"空の向こうから、機械たちが攻めてきます。", "Machines invade from beyond the sky.",
       "Des machines arrivent d'au-delà du ciel."},
      {"戦える生き物を育てて、迎え撃ちましょう。", "Breed creatures that fight back.",
       "Élevez des créatures qui se défendent."},
      {"神の雷は、機械にはききません。", "Your lightning cannot harm the machines.",
       "Votre foudre ne peut rien contre les machines."}}},
};

// Draws the picture for one help page around (cx, cy). Pages 1 to 4 have their own case and page 5
// is the default. Later figures cover earlier ones, so the order of the calls decides what stands
// in front.
void helpIllustration(cairo_t* cr, int page, double cx, double cy) {
    switch (page) {
    case 1:
        figure(cr, "ngk01_01.png", cx - 60, cy - 40, 1.5);
        figure(cr, "hana01_01.png", cx + 80, cy + 30, 1.8);
        figure(cr, "ten01_07.png", cx - 20, cy + 50, 2.2);
        figure(cr, "zusi01a_07.png", cx + 90, cy - 60, 0.9);
        break;
    case 2:
        figure(cr, "ten01_07.png", cx, cy + 30, 3.0);
        cairo_save(cr);
        // The icon is 64 * 1.3, about 83 points wide, so starting 40 points left of cx puts it
        // nearly centred above the creature.
        cairo_translate(cr, cx - 40, cy - 150);
        cairo_scale(cr, 1.3, 1.3);
        paintSmall(cr, Subject::ZapIcon, 0, 0, 64);
        cairo_restore(cr);
        break;
    case 3:
        figure(cr, "ten02_07.png", cx, cy + 10, 2.0);
        // The haze and the ring come after the creature so that it appears to lie behind the
        // glass.
        glow(cr, cx, cy, 90, {1, 1, 1}, 0.35);
        ellipse(cr, cx, cy, 95, 95);
        setColour(cr, hex(0xc09030));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        break;
    case 4:
        figure(cr, "hana01_05.png", cx - 60, cy + 20, 2.2);
        figure(cr, "konohana01_01.png", cx + 90, cy, 2.2);
        cairo_save(cr);
        cairo_translate(cr, cx - 120, cy - 80);
        paintSmall(cr, Subject::BlueFood, 0, 0, 64);
        // This shift adds to the one before it, so the second icon starts at (cx - 80, cy - 60)
        // and partly covers the first.
        cairo_translate(cr, 40, 20);
        paintSmall(cr, Subject::BlueFood, 0, 0, 64);
        cairo_restore(cr);
        arrow(cr, cx - 10, cx + 40, cy + 20, hex(0x3a80d0));
        break;
    default:
        figure(cr, "dainichi01_07.png", cx + 70, cy - 20, 1.4);
        figure(cr, "sumi01_07.png", cx + 130, cy + 60, 1.6);
        figure(cr, "gamou01a_07.png", cx - 80, cy + 10, 1.3);
        figure(cr, "nawate01_11.png", cx - 150, cy + 60, 1.6);
        break;
    }
}

void help(cairo_t* cr, const Picture& p) {
    const double W = p.width, H = p.height;
    scene(cr, W, H, 30 + p.page, false);
    card(cr, 30, 26, W - 60, H - 52, 26, hex(0xfff8e8), hex(0x6a9a3a));
    // Pages count from 1, so page 1 reads entry 0 and page 5 entry 4. A page below 1 would give a
    // negative index, as % keeps the sign.
    const HelpPage& page = kHelp[(p.page - 1) % 5];
    text(cr, pick(page.title, p.language), W / 2, 76, 38, hex(0x2a5a1a), Align::Centre, 0, {}, true);
    text(cr, std::to_string(p.page) + " / 5", W - 70, 76, 20, hex(0x8a7a5a), Align::Right);
    helpIllustration(cr, p.page, 240, 290);
    std::vector<std::string> lines;
    for (const Words& w : page.lines) {
        lines.push_back(pick(w, p.language));
    }
    // One size is worked out for all three lines together, so a long line in one language shrinks
    // the whole block and the rows stay alike. Fitting each line by itself would give uneven text.
    const double size = fitSize(cr, lines, 26, 500);
    for (size_t i = 0; i < lines.size(); ++i) {
        text(cr, lines[i], 420, 220 + i * 60.0, size, hex(0x2a2a20), Align::Left);
    }
    text(cr, pick({"タップで次へ", "Tap to continue", "Touchez pour continuer"}, p.language), W - 70, H - 56, 18, hex(0x6a8a4a),
         Align::Right);
}

// Lays the roll out from top to bottom with a running y, so a new section or name pushes down
// everything after it. The height of the picture is not worked out from the content: with the
// present list y ends at 1734 and the closing line sits at 1914, so the picture has to be taller
// than that.
void credits(cairo_t* cr, const Picture& p) {
    const double W = p.width, H = p.height;
    cairo_rectangle(cr, 0, 0, W, H);
    fillVertical(cr, 0, hex(0x0a1a10), H, hex(0x102a18));
    Scatter s(77);
    for (int i = 0; i < 160; ++i) {
        glow(cr, s.range(0, W), s.range(0, H), s.range(2, 6), hex(0xd0ff90), s.range(0.2, 0.7));
    }
    const struct {
        Words heading;
        std::vector<std::string> names;
    } sections[] = {
        {{"ゲーム", "Game", "Jeu"}, {"Verdania"}},
        {{"プログラム", "Programming", "Programmation"}, {"The Verdania team"}},
        {{"グラフィック", "Graphics", "Graphismes"}, {"Drawn at build time by verdania-assetgen", "with cairo"}},
        {{"サウンドと音楽", "Sound and music", "Sons et musique"}, {"Synthesised at build time"}},
        {{"フォント", "Font", "Police"}, {"VL PGothic", "(VL Gothic Font Family)"}},
        {{"ライブラリ", "Libraries", "Bibliothèques"},
         {"SDL2, SDL2_image, SDL2_mixer, SDL2_ttf", "cairo, pugixml, stb", "GoogleTest, Google Benchmark"}},
        {{"テスト", "Testing", "Tests"}, {"Every seed, egg and machine"}},
    };
    double y = 300;
    wordmark(cr, W / 2, 150, 96);
    for (const auto& sec : sections) {
        text(cr, pick(sec.heading, p.language), W / 2, y, 30, hex(0x9af060), Align::Centre, 0, {},
             true);
        // A section takes 52 + 90 points plus 40 for each name. The first heading is at 300, its
        // single name at 352, and the next heading at 300 + 142 + 40 = 482.
        y += 52;
        for (const std::string& n : sec.names) {
            text(cr, n, W / 2, y, 26, {1, 1, 1}, Align::Centre);
            y += 40;
        }
        y += 90;
    }
    figure(cr, "ten01_07.png", W / 2 - 120, y + 40, 2.4);
    figure(cr, "tamatukuri01a_07.png", W / 2, y + 40, 2.0);
    figure(cr, "ten_r01_07.png", W / 2 + 120, y + 40, 2.4);
    text(cr, pick({"遊んでくれてありがとう！", "Thank you for playing!", "Merci d'avoir joué !"}, p.language), W / 2, y + 180, 34,
         hex(0xfff080), Align::Centre, 0, {}, true);
}

// The wide, half-strength halo goes down first and the full-strength core on top of it; a radius
// of 30 gives a halo of 90.
void godLight(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y, r * 3, hex(0xfff8c0), 0.5);
    glow(cr, x, y, r, hex(0xffffff), 1.0);
}

void opening(cairo_t* cr, const Picture& p) {
    const double W = p.width, H = p.height;
    const Words lines[] = {
        {"遠い森の奥で、小さな森の神さまが目を覚ましました。",
         "Deep in a faraway forest, a little forest god woke up.",
         "Au fond d'une forêt lointaine, un petit dieu de la forêt s'éveilla."},
        {"種は芽を出し、卵からは生き物が生まれます。", "Seeds sprouted, and creatures hatched from eggs.",
         "Les graines germèrent et des créatures sortirent des œufs."},
        {"ところが、空の向こうから機械たちがやってきたのです。",
         "But then machines came from beyond the sky.", "Mais des machines vinrent d'au-delà du ciel."},
        {"命を育てて、森を守りましょう！", "Raise life, and protect the forest!",
         "Faites grandir la vie et protégez la forêt !"},
    };
    // The story pages that come here count from 2: page 2 gives k = 0 and page 5 gives k = 3. A
    // page below 2 would make k negative and reach outside lines.
    const int k = (p.page - 2) % 4;
    scene(cr, W, H, 50 + k, k == 0 || k == 2);
    if (k == 0) {
        // The dark veil goes over the scene but before the light and the seed, so those two stay
        // bright against the night.
        cairo_rectangle(cr, 0, 0, W, H);
        setColour(cr, hex(0x0a1030), 0.45);
        cairo_fill(cr);
        godLight(cr, W / 2, 180, 30);
        figure(cr, "hana01_05.png", W / 2, 330, 3.0);
    } else if (k == 1) {
        figure(cr, "hana01_01.png", 220, 300, 2.6);
        figure(cr, "konohana01_11.png", 760, 260, 2.6);
        figure(cr, "ten01_17.png", 420, 320, 2.4);
        figure(cr, "ten01_07.png", 540, 330, 2.6);
        figure(cr, "ten02_07.png", 640, 360, 2.2);
    } else if (k == 2) {
        figure(cr, "tondabayashi01_05.png", 640, 130, 1.1);
        figure(cr, "sumi01_13.png", 300, 110, 1.8);
        figure(cr, "sumi01_19.png", 420, 150, 1.5);
        figure(cr, "ten01_07.png", 260, 360, 2.4);
        figure(cr, "tamatukuri01a_07.png", 380, 370, 2.0);
    } else {
        figure(cr, "dainichi01_07.png", 740, 260, 1.6);
        figure(cr, "sumi01_07.png", 640, 330, 2.0);
        figure(cr, "gamou01a_07.png", 300, 270, 1.6);
        figure(cr, "zusi01a_07.png", 180, 300, 1.3);
        figure(cr, "nawate01_11.png", 440, 330, 2.2);
        godLight(cr, 480, 110, 18);
    }
    // An empty language asks for the picture without words; without this test pick would put the
    // English line on it.
    if (!p.language.empty()) {
        caption(cr, pick(lines[k], p.language), W, H);
    }
}

void ending(cairo_t* cr, const Picture& p) {
    const double W = p.width, H = p.height;
    const Words lines[] = {
        {"最後の塔が、音を立てて崩れ落ちました。", "The last tower came crashing down.",
         "La dernière tour s'effondra dans un grand fracas."},
        {"森に、静けさが戻ってきました。", "Peace came back to the forest.", "La paix revint dans la forêt."},
        {"ありがとう、小さな森の神さま。", "Thank you, little god of the forest.",
         "Merci, petit dieu de la forêt."},
    };
    // Unlike the opening, these pages count from 1, so pages 1 to 3 give k = 0 to 2. k also
    // chooses the scene's seed, 60 to 62, and daylight for the middle page only.
    const int k = (p.page - 1) % 3;
    scene(cr, W, H, 60 + k, k != 1);
    if (k == 0) {
        cairo_save(cr);
        // Moving the origin to the tower before turning makes it lean about its own centre, by
        // roughly 20 degrees clockwise. The restore comes before the dust, whose positions are in
        // page coordinates.
        cairo_translate(cr, 560, 250);
        cairo_rotate(cr, 0.35);
        figure(cr, "guransyato01_02.png", 0, 0, 0.8);
        cairo_restore(cr);
        Scatter s(9);
        for (int i = 0; i < 30; ++i) {
            // The puffs spread over x 380 to 740 and y 350 to 410, and are drawn after the tower
            // so that they hide its foot.
            glow(cr, 560 + s.range(-180, 180), 380 + s.range(-30, 30), s.range(20, 40), hex(0xd8d0c0), 0.6);
        }
        figure(cr, "gamou01a_07.png", 220, 330, 1.5);
    } else if (k == 1) {
        figure(cr, "ngk01_01.png", 180, 250, 2.2);
        figure(cr, "hana01_11.png", 700, 360, 2.2);
        figure(cr, "ten01_07.png", 380, 360, 2.4);
        figure(cr, "ten03_07.png", 480, 380, 2.2);
        figure(cr, "zusi03a_07.png", 620, 280, 1.2);
        figure(cr, "ten_r01_07.png", 560, 390, 2.4);
    } else {
        godLight(cr, W / 2, 160, 26);
        figure(cr, "ten01_07.png", 300, 370, 2.6);
        figure(cr, "tamatukuri01a_07.png", 420, 370, 2.2);
        figure(cr, "thirteen01a_07.png", 540, 380, 2.0);
        figure(cr, "ten_r01_07.png", 660, 370, 2.6);
    }
    if (!p.language.empty()) {
        caption(cr, pick(lines[k], p.language), W, H);
    }
}

} // namespace

// True means only that the kind was recognised. Drawing errors stay in the cairo context, where
// the caller's status check finds them afterwards. Pictures are painted on several threads at
// once, so the painters here must keep to local variables and constant tables. An unknown kind
// returns false with nothing drawn.
bool drawStoryPicture(cairo_t* cr, const Picture& p) {
    if (p.kind == "chart") {
        chart(cr, p);
    } else if (p.kind == "help") {
        help(cr, p);
    } else if (p.kind == "credits") {
        credits(cr, p);
    } else if (p.kind == "opening") {
        opening(cr, p);
    } else if (p.kind == "ending") {
        ending(cr, p);
    } else {
        return false;
    }
    return true;
}

} // namespace assetgen
