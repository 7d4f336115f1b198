/*
 * Finds an interface text by row number and language. getSubsText turns current_mod into a column
 * through columnOf, then scans kRows for the number and returns a copy of that column's text. The
 * column index links kColumns with every row, so a change to the language order has to be made in
 * both.
 */
#include "frame/texts/getSubsText.hpp"

#include <array>
#include <string_view>

#include "frame/core/game.hpp"

namespace {

constexpr std::array<std::string_view, 7> kColumns = {"en", "ru", "tr", "fr", "pt", "es", "de"};

struct Row {
  int number;
  // A row given fewer than seven texts still compiles; the remaining columns would be empty views
  // and show as blank text.
  std::array<std::string_view, 7> text;  // in the order of kColumns
};

// The numbers are keys, not positions: they jump from 7 to 54. The scan stops at the first match,
// so a repeated number would hide the later row.
constexpr Row kRows[] = {
    {6,
     {"Privacy policy", "Конфиденциальность", "Gizlilik Politikası", "Politique de confidentialité",
      "Política de Privacidade", "Política de privacidad", "Datenschutzerklärung"}},
    {7,
     {"Terms of Use", "Условия использования", "Kullanım Şartları", "Conditions d'utilisation",
      "Termos de uso", "Términos de Uso", "Nutzungsbedingungen"}},
    {54,
     {"Other games", "Другие игры", "Diğer oyunlar", "D’autres jeux", "Outros jogos",
      "Otros juegos", "Andere Spiele"}},
    {55,
     {"Settings", "Настройки", "Ayarlar", "Paramètres", "Configurações", "Configuración",
      "Einstellungen"}},
    {56,
     {"Follow us on social media", "Следите за нами в социальных сетях",
      "Bizi sosyal medyada takip edin", "Suivez-nous sur les réseaux sociaux",
      "Siga-nos nas redes sociais", "Síguenos en las redes sociales",
      "Folge uns in den sozialen Medien!"}},
    {61,
     {"Try again!", "Попробуй ещё", "Tekrar dene", "Essayez encore !", "Tente novamente!",
      "¡Inténtalo de nuevo!", "Versuche es noch einmal!"}},
    {62,
     {"Oops. No internet connection!", "Упс. Вы не подключены к интернету!",
      "Ups. İnternet bağlantısı yok!", "Oups. Pas de connexion internet !",
      "Ops. Sem ligação à internet!", "¡Ups! ¡No hay conexión a internet!",
      "Hoppla. Keine Internetverbindung!"}},
    {63,
     {"Are you sure you want to quit?", "Вы уверены, что хотите выйти?",
      "Çıkmak istediğine emin misin?", "Êtes-vous sûr de vouloir quitter?",
      "Você tem certeza de que quer sair?", "¿Seguro que quieres salir?",
      "Bist du sicher, dass du aufhören willst?"}},
};

std::size_t columnOf(std::string_view lang) {
  // Starts at 1 because column 0 is also the fallback: "tr" gives 2, while "en" and "XX" both give
  // 0.
  for (std::size_t c = 1; c < kColumns.size(); ++c)
    if (kColumns[c] == lang) return c;
  return 0;
}

}  // namespace

std::string getSubsText(Game& game, int row) {
  const std::size_t column = columnOf(game.globals.current_mod);
  for (const Row& r : kRows)
    if (r.number == row) return std::string(r.text[column]);
  game.console().line("getSubsText: no text in row " + std::to_string(row));
  return {};
}
