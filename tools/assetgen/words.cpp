// Pictures that carry words: one file per language code.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace gen {

namespace {

// Words per language, in the order en, ru, de, es, fr, pt, tr.
using Words = std::array<const char*, 7>;

// Keys must match assets::tagNames() letter for letter, since addWordPictures looks them up with
// at(). The table is built on the first call and the same object is handed out by reference
// afterwards. A new row needs all seven words: a short list still compiles, but the missing
// entries become null pointers, and wordPicture builds a std::string from them.
const std::map<std::string, Words>& tagWords() {
  static const std::map<std::string, Words> w{
      {"classic", {"Classic", "Классика", "Klassisch", "Clásico", "Classique", "Clássico", "Klasik"}},
      {"cozy", {"Cozy", "Уютно", "Gemütlich", "Acogedor", "Douillet", "Aconchegante", "Rahat"}},
      {"vibrant", {"Vibrant", "Ярко", "Knallig", "Vibrante", "Éclatant", "Vibrante", "Canlı"}},
      {"cute", {"Cute", "Мило", "Süß", "Mono", "Mignon", "Fofo", "Sevimli"}},
      {"sparkly", {"Sparkly", "Блеск", "Glitzer", "Brillante", "Scintillant", "Brilhante", "Parıltılı"}},
      {"elegant", {"Elegant", "Элегантно", "Elegant", "Elegante", "Élégant", "Elegante", "Zarif"}},
      {"vintage", {"Vintage", "Винтаж", "Vintage", "Vintage", "Vintage", "Vintage", "Nostaljik"}},
      {"cool", {"Cool", "Круто", "Cool", "Genial", "Cool", "Legal", "Havalı"}},
      {"glam", {"Glam", "Гламур", "Glamour", "Glamour", "Glamour", "Glamour", "Göz alıcı"}},
      {"funny", {"Funny", "Весело", "Lustig", "Divertido", "Rigolo", "Divertido", "Eğlenceli"}},
      {"warm", {"Warm", "Тепло", "Warm", "Cálido", "Chaud", "Quente", "Sıcak"}},
      {"light", {"Light", "Легко", "Leicht", "Ligero", "Léger", "Leve", "Hafif"}},
      {"original", {"Original", "Необычно", "Originell", "Original", "Original", "Original", "Özgün"}},
      {"romantic", {"Romantic", "Романтика", "Romantisch", "Romántico", "Romantique", "Romântico", "Romantik"}},
      {"comfortable", {"Comfy", "Удобно", "Bequem", "Cómodo", "Confortable", "Confortável", "Konforlu"}},
      {"christmas", {"Christmas", "Рождество", "Weihnachten", "Navidad", "Noël", "Natal", "Yılbaşı"}},
  };
  return w;
}

// Same scheme as tagWords(), keyed by assets::seriesNames(). The key also becomes a folder name in
// the output path, so spellings such as "jorney" and "wikend" are identifiers; correcting one here
// alone makes the at() lookup throw. Only the words on the right are drawn.
const std::map<std::string, Words>& seriesWords() {
  static const std::map<std::string, Words> w{
      {"animals", {"Animals", "Животные", "Tiere", "Animales", "Animaux", "Animais", "Hayvanlar"}},
      {"jorney", {"Journey", "Путешествие", "Reise", "Viaje", "Voyage", "Viagem", "Yolculuk"}},
      {"wikend", {"Weekend", "Выходные", "Wochenende", "Fin de semana", "Week-end", "Fim de semana", "Hafta sonu"}},
      {"winterSpring", {"Winter & Spring", "Зима и весна", "Winter & Frühling", "Invierno y primavera",
                        "Hiver et printemps", "Inverno e primavera", "Kış ve bahar"}},
      {"summerAutumn", {"Summer & Autumn", "Лето и осень", "Sommer & Herbst", "Verano y otoño",
                        "Été et automne", "Verão e outono", "Yaz ve sonbahar"}},
      {"parks", {"Parks", "Парки", "Parks", "Parques", "Parcs", "Parques", "Parklar"}},
      {"winter", {"Winter", "Зима", "Winter", "Invierno", "Hiver", "Inverno", "Kış"}},
  };
  return w;
}

// These single-word sets are indexed by the position of a language in assets::languageCodes(), so
// their column order has to follow that list.
const Words kShop = {"Shop", "Магазин", "Shop", "Tienda", "Boutique", "Loja", "Mağaza"};
const Words kCoins = {"Coins", "Монеты", "Münzen", "Monedas", "Pièces", "Moedas", "Altın"};
const Words kGift = {"Gift", "Подарок", "Geschenk", "Regalo", "Cadeau", "Presente", "Hediye"};
const Words kBought = {"Bought!", "Куплено!", "Gekauft!", "¡Comprado!", "Acheté !", "Comprado!", "Alındı!"};
const Words kSale = {"Sale", "Распродажа", "Angebote", "Ofertas", "Soldes", "Promoção", "İndirim"};
const Words kRefresh = {"Refresh", "Обновить", "Erneuern", "Renovar", "Actualiser", "Renovar", "Yenile"};
const Words kRefreshIn = {"New things in", "Новое через", "Neues in", "Novedades en", "Nouveautés dans",
                          "Novidades em", "Yenileri"};
const Words kDaily = {"Daily bonus", "Ежедневный бонус", "Tagesbonus", "Bono diario", "Bonus du jour",
                      "Bônus diário", "Günlük ödül"};
const Words kGet10 = {"Get 10", "Получить 10", "Hol dir 10", "Consigue 10", "Obtenir 10", "Pegar 10", "10 al"};
const Words kGetPrize = {"Get prize", "Получить приз", "Preis holen", "¡Premio!", "Le cadeau !",
                         "Ganhar prêmio", "Ödülü al"};
// Unlike the sets above, this is not one word translated: each entry is a language's name in that
// language.
const Words kLanguage = {"English", "Русский", "Deutsch", "Español", "Français", "Português", "Türkçe"};

// Picked by a tag's position in assets::tagNames(), not by its key. Reordering the tags there
// recolours them, and a seventeenth tag would need a seventeenth colour.
const Rgb kTagColours[16] = {hex(0x8f9cf5), hex(0xf2a26b), hex(0xff5f8f), hex(0xff8fc8),
                             hex(0xc18bf5), hex(0x9b7be0), hex(0xc79a6b), hex(0x4fb9e8),
                             hex(0xe85fd0), hex(0xffb13d), hex(0xff7a59), hex(0x6fd4c4),
                             hex(0x7cc96a), hex(0xf57aa6), hex(0x66a8e8), hex(0xe0484f)};

// Registers a job under rel that draws the background, then the text over it, and saves the result
// under the same rel. The job holds copies of all its inputs but refers to pack itself, so pack
// must still exist when the job runs. A negative textCx means the middle of the picture, and a
// negative maxW means the width less 24: a 210 px tag gets centre 105 and limit 186. Text sits 2
// px above the middle line.
void wordPicture(Pack& pack, const std::string& rel, int w, int h, std::string text,
                 std::function<void(cairo_t*, int, int)> background, double size, Rgb fill,
                 Rgb outline, double outlineWidth, double textCx = -1, double maxW = -1) {
  pack.add(rel, [&pack, rel, w, h, text, background, size, fill, outline, outlineWidth, textCx, maxW] {
    Canvas c(w, h);
    // Callers pass nullptr for bare words, and calling an empty std::function would throw.
    if (background) background(c.cr(), w, h);
    const double cx = textCx < 0 ? w / 2.0 : textCx;
    const double mw = maxW < 0 ? w - 24 : maxW;
    drawText(c.cr(), pack.fonts().bold(), text, cx, h / 2.0 - 2, size, mw, fill, outline, outlineWidth);
    pack.png(rel, c);
  });
}

// The radius is half the panel's height, which makes the ends full half circles: a 56 px high
// picture gets a 50 px panel with radius 25. base is captured by value because the returned
// function outlives this call.
auto pill(Rgb base) {
  return [base](cairo_t* cr, int w, int h) { glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, base, 4); };
}

// Draws the two darker tails first, then the band over their inner ends. At 520 x 120 the left
// tail runs from x 0 to 72.8 while the band starts at 41.6, so the overlap hides the join. t drops
// the tails below the band's top, here by 21.6 px plus 8.
auto ribbon(Rgb base) {
  return [base](cairo_t* cr, int w, int h) {
    const double t = h * 0.18;
    // side takes only -1 and 1. Subtracting side times a width moves inward from either edge, so
    // one set of points serves both tails: at width 520 the inner edges fall at 72.8 and 447.2.
    for (int side = -1; side <= 1; side += 2) {
      const double x0 = side < 0 ? 0 : w;
      cairo_new_path(cr);
      cairo_move_to(cr, x0, t + 8);
      cairo_line_to(cr, x0 - side * w * 0.14, t + 8);
      cairo_line_to(cr, x0 - side * w * 0.14, h - 4);
      cairo_line_to(cr, x0, h - 4);
      // This point cuts the notch in the tail's outer edge. Its height is exactly halfway between
      // t + 8 and h - 4: at 120 high, 72.8 lies midway between 29.6 and 116.
      cairo_line_to(cr, x0 - side * w * 0.05, (t + h) / 2.0 + 2);
      cairo_close_path(cr);
      setColor(cr, darker(base, 0.2));
      cairo_fill(cr);
    }
    roundedRect(cr, w * 0.08, 3, w * 0.84, h - t - 6, 14);
    fillVertical(cr, 0, h - t, lighter(base, 0.3), base);
    // A translucent white strip near the top of the band gives the shine; it must come after the
    // band's fill to show.
    roundedRect(cr, w * 0.1, 8, w * 0.8, (h - t) * 0.3, 10);
    setColor(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
  };
}

}  // namespace

// Queues the tag, multiplier, series and menu pictures through wordPicture. The index l selects
// both the language code in the path and the word in the table, and the array access is unchecked,
// so languageCodes() must not grow past seven without a new column in every table.
void addWordPictures(Pack& pack) {
  const auto langs = assets::languageCodes();
  const Rgb white = pal::white, ink = pal::ink;
  const auto tags = assets::tagNames();
  for (std::size_t t = 0; t < tags.size(); ++t) {
    // at() throws std::out_of_range for a tag without words, so a gap in the table stops the run
    // here.
    const auto& words = tagWords().at(tags[t]);
    for (std::size_t l = 0; l < langs.size(); ++l)
      wordPicture(pack, "sprites/tags/" + tags[t] + "/" + langs[l] + ".png", 210, 56, words[l],
                  pill(kTagColours[t]), 28, white, darker(kTagColours[t], 0.45), 2.5);
  }
  // Both ends count, giving x0 to x10. Digits need no translation, so there is one file per
  // number.
  for (int n = 0; n <= 10; ++n)
    wordPicture(pack, "sprites/tags/x_" + std::to_string(n) + ".png", 76, 56, "x" + std::to_string(n),
                nullptr, 36, white, pal::rose, 4);

  for (const auto& s : assets::seriesNames()) {
    const auto& words = seriesWords().at(s);
    for (std::size_t l = 0; l < langs.size(); ++l)
      wordPicture(pack, "sprites/menu/serias/text/" + s + "/" + langs[l] + ".png", 440, 90, words[l],
                  nullptr, 54, white, hex(0x7a3fb0), 5);
  }

  for (std::size_t l = 0; l < langs.size(); ++l) {
    const std::string code = langs[l];
    const std::string shop = "sprites/menu/shopNew/";
    wordPicture(pack, shop + "Ribbon_Shop_" + code + ".png", 520, 120, kShop[l], ribbon(pal::rose), 56,
                white, darker(pal::rose, 0.4), 3);
    wordPicture(pack, shop + "Coins_" + code + ".png", 270, 64, kCoins[l], pill(hex(0xffb13d)), 34, white,
                darker(hex(0xffb13d), 0.45), 2.5);
    wordPicture(pack, shop + "Gift_" + code + ".png", 270, 64, kGift[l], pill(pal::rose), 34, white,
                darker(pal::rose, 0.45), 2.5);
    // At the shop's 0.8 it covers the dim of a bought tile (0.7 of the 300 tile), no more.
    wordPicture(pack, shop + "Purchased_" + code + ".png", 262, 262, kBought[l],
                [](cairo_t* cr, int w, int h) {
                  // The panel is partly see-through, so the tile still shows beneath it. For the
                  // size rule above: 262 at 0.8 is 209.6, just within 0.7 of 300, which is 210.
                  roundedRect(cr, 6, 6, w - 12, h - 12, 40);
                  setColor(cr, {1, 1, 1}, 0.72);
                  cairo_fill(cr);
                  // Centred at 78.6 with radius 36, the circle ends near y 115, leaving room for
                  // the word centred at 129.
                  glossyCircle(cr, w / 2.0, h * 0.3, 36, hex(0x5fd38a));
                  tick(cr, w / 2.0, h * 0.3, 42, {1, 1, 1}, 9);
                },
                36, hex(0x3f9e63), white, 3);
    wordPicture(pack, shop + "Sale_" + code + ".png", 420, 96, kSale[l], ribbon(pal::violet), 46, white,
                darker(pal::violet, 0.4), 3);
    // The sale's refresh row: at 0.6 the button stands right of the countdown, which is drawn
    // centred on the screen, 2 x 16 px digits, over the right half of the "refresh in" plate
    // (0.7, its centre 80 left of the screen's).
    wordPicture(pack, shop + "Refresh_" + code + ".png", 150, 100, kRefresh[l],
                [](cairo_t* cr, int w, int h) {
                  glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, hex(0x5fd38a), 5);
                  // The white box ends at x 48. The text is centred at 96 with a limit of 92, so
                  // it starts no further left than 50; move the box and both numbers have to
                  // follow.
                  roundedRect(cr, 14, h / 2.0 - 15, 34, 28, 8);
                  setColor(cr, {1, 1, 1});
                  cairo_fill(cr);
                  playMark(cr, 32, h / 2.0 - 1, 10, hex(0x5fd38a));
                },
                28, white, hex(0x2f8a55), 3, 96, 92);
    // Same word without the play box, so the text returns to the middle. The -1 is passed only to
    // reach the width limit after it.
    wordPicture(pack, shop + "Refresh_2_" + code + ".png", 150, 100, kRefresh[l], pill(hex(0x5fd38a)), 28,
                white, hex(0x2f8a55), 3, -1, 124);
    wordPicture(pack, shop + "Refresh_in_" + code + ".png", 500, 70, kRefreshIn[l],
                [](cairo_t* cr, int w, int h) {
                  glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, hex(0x9b6ad6), 4);
                  // The darker slot for the countdown fills the right half, from x 246 to 486. The
                  // words are kept to its left: centre 128 and limit 216 give 20 to 236.
                  roundedRect(cr, w / 2.0 - 4, 9, w / 2.0 - 10, h - 18, (h - 18) / 2.0);
                  setColor(cr, hex(0x5e2f9a));
                  cairo_fill(cr);
                },
                28, white, hex(0x5e2f9a), 3, 128, 216);
    // The limit of 384 keeps the words on the ribbon's band, which is 0.84 of 480, about 403 px;
    // the default would allow 456 and run onto the tails.
    wordPicture(pack, "sprites/menu/daily/Daily_bonus_" + code + ".png", 480, 110, kDaily[l],
                ribbon(hex(0xffb13d)), 48, white, darker(hex(0xffb13d), 0.45), 3, -1, 384);
    // The bonus window's two get buttons stand side by side, their centres 136 units apart at
    // 0.7 scale: each stays under 190 px wide.
    wordPicture(pack, "sprites/menu/daily/Get10_" + code + ".png", 180, 76, kGet10[l],
                [](cairo_t* cr, int w, int h) {
                  glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, hex(0x5fd38a), 4);
                  // The coin covers x 137 to 169, so the text is centred at 74 instead of 90, and
                  // its limit of 128 ends it at 138, about where the coin begins.
                  coin(cr, w - 27, h / 2.0 - 2, 16);
                },
                30, white, hex(0x2f8a55), 3, 74, 128);
    wordPicture(pack, "sprites/miniGames/dressup/prize/getPrizeAds/" + code + ".png", 380, 130,
                kGetPrize[l],
                [](cairo_t* cr, int w, int h) {
                  glossyPanel(cr, 3, 3, w - 6, h - 6, (h - 6) / 2.0, hex(0xff9a3c), 6);
                  // The box spans x 26 to 96; text centred at 228 with a limit of 250 begins at
                  // 103 or later, clear of it.
                  roundedRect(cr, 26, h / 2.0 - 28, 70, 52, 12);
                  setColor(cr, {1, 1, 1});
                  cairo_fill(cr);
                  playMark(cr, 62, h / 2.0 - 2, 20, hex(0xff9a3c));
                },
                40, white, hex(0xb8601a), 3, 228, 250);
    // No background is drawn here, and the fill is the dark ink colour instead of the white used
    // on the panels.
    wordPicture(pack, "sprites/parental/language/" + code + ".png", 380, 84, kLanguage[l], nullptr, 46, ink,
                white, 0);
  }
}

}  // namespace gen
