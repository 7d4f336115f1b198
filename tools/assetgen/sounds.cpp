// Sound effects and music synthesised with sox, and voice lines spoken with espeak-ng.
// sox runs with -R (fixed random numbers) and on one thread, so noise, dither and the Ogg stream
// serial are the same on every run. espeak-ng is not always so: see agreedTake().
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/assets/asset_manifest.hpp"
#include "tools/assetgen/pack.hpp"

namespace gen {

namespace {

using Args = std::vector<std::string>;

// Runs the effects on silence generated by sox itself and writes the result to `out`. Throws if
// sox reports an error, and also if it succeeds without leaving any output.
void sox(const Args& effectArgs, int channels, const std::string& out) {
  // the generator's rate and channels go before the null input; the output takes what the
  // effects leave (remix makes it mono)
  Args a{"sox", "-R", "--single-threaded", "-q", "-r", "44100", "-c", std::to_string(channels), "-n", "-C", "3", out};
  // The effects follow the output name, since sox takes whatever comes after it as the effect
  // chain.
  a.insert(a.end(), effectArgs.begin(), effectArgs.end());
  if (runProgram(a) != 0) throw std::runtime_error("sox failed for " + out);
  requireWritten(out, "sox");
}

// Every effect: its generator channels and the sox effects that make it.
struct Effect {
  // Must match the number of waveforms given to "synth", since each one fills a channel of its
  // own. The logo sound has four plucked notes and therefore four channels.
  int channels;
  Args effects;
};

// Keyed by sound name, which addSounds() turns into a package path. Where there are several notes,
// "delay" lists one start time per channel, so 0, 0.14, 0.28 and 0.42 turn a chord into a run, and
// "remix -" then mixes the channels into one. "norm" comes last so that it sets the peak level of
// the finished sound, after any fade or filter.
std::map<std::string, Effect> effects() {
  return {
      {"snd_start_logo",
       {4, {"synth", "1.4", "pluck", "C5", "pluck", "E5", "pluck", "G5", "pluck", "C6", "delay", "0", "0.14",
            "0.28", "0.42", "remix", "-", "fade", "0", "1.4", "0.4", "norm", "-3"}}},
      {"fx_click", {1, {"synth", "0.07", "sine", "1500-900", "fade", "0", "0.07", "0.05", "norm", "-6"}}},
      {"fx_cloud",
       {1, {"synth", "0.9", "pinknoise", "band", "900", "600", "fade", "q", "0.3", "0.9", "0.5", "norm", "-8"}}},
      {"fx_free_click_cat",
       {2, {"synth", "0.5", "sine", "1320-2640", "sine", "1760-3520", "delay", "0", "0.08", "remix", "-",
            "fade", "0", "0.5", "0.35", "norm", "-6"}}},
      {"fx_hand_help", {1, {"synth", "0.3", "sine", "660-990", "fade", "0.01", "0.3", "0.2", "norm", "-6"}}},
      {"fx_present",
       {3, {"synth", "0.9", "pluck", "G5", "pluck", "C6", "pluck", "E6", "delay", "0", "0.1", "0.2", "remix", "-",
            "fade", "0", "0.9", "0.4", "norm", "-4"}}},
      {"fx_start_line", {1, {"synth", "0.45", "sine", "400-900", "fade", "0.02", "0.45", "0.2", "norm", "-6"}}},
      {"fx_start_tegs", {1, {"synth", "0.25", "pluck", "E6", "fade", "0", "0.25", "0.15", "norm", "-6"}}},
      {"fx_tap_present",
       {1, {"synth", "0.14", "triangle", "300-620", "fade", "0", "0.14", "0.08", "norm", "-6"}}},
      {"fx_tegs", {1, {"synth", "0.12", "sine", "1600-2000", "fade", "0", "0.12", "0.08", "norm", "-8"}}},
      {"gm_like",
       {2, {"synth", "0.3", "pluck", "A5", "pluck", "E6", "delay", "0", "0.07", "remix", "-", "norm", "-6"}}},
      {"dh_money",
       {2, {"synth", "0.25", "square", "B5", "square", "E6", "delay", "0", "0.07", "remix", "-", "fade", "0",
            "0.25", "0.15", "vol", "0.3", "norm", "-8"}}},
      {"gc_paint1",
       {1, {"synth", "0.35", "brownnoise", "band", "2200", "1200", "fade", "q", "0.05", "0.35", "0.2", "norm", "-8"}}},
      {"g1_closer1",
       {1, {"synth", "0.5", "pinknoise", "band", "1400", "900", "fade", "q", "0.15", "0.5", "0.3", "norm", "-12"}}},
      {"gc_camera_shot",
       {2, {"synth", "0.3", "whitenoise", "sine", "120", "remix", "-", "fade", "0", "0.3", "0.25", "norm", "-6"}}},
  };
}

// The menu music: a gentle looping tune of plucked notes over a soft bass, 16 seconds.
void menuMusic(const std::string& out) {
  // Sixteen notes, one each half second, fill 8 seconds. The four bass notes, one each 2 seconds,
  // cover the same stretch.
  const std::array<const char*, 16> melody = {"C5", "E5", "G5", "E5", "A5", "G5", "E5", "D5",
                                              "F5", "A5", "C6", "A5", "G5", "E5", "D5", "C5"};
  const std::array<const char*, 4> bass = {"C3", "A2", "F2", "G2"};
  Args a{"synth", "1.2"};
  // Each note becomes its own channel, melody first and then bass. The delays below have to be
  // listed in the same order, or notes would sound at the wrong time.
  for (const char* n : melody) a.insert(a.end(), {"pluck", n});
  for (const char* n : bass) a.insert(a.end(), {"pluck", n});
  a.push_back("delay");
  // to_string gives six decimals, and the first four characters keep two of them: 7.5 becomes
  // "7.50". This works as long as the times stay below 10 seconds.
  for (std::size_t i = 0; i < melody.size(); ++i) a.push_back(std::to_string(i * 0.5).substr(0, 4));
  for (std::size_t i = 0; i < bass.size(); ++i) a.push_back(std::to_string(i * 2.0).substr(0, 4));
  // The last note starts at 7.5 and lasts 1.2, so one pass is 8.7 s, or 9.0 with the padding.
  // Played twice that makes 18 s, which is trimmed to 16 and faded over the last half second so
  // that the cut is not heard.
  a.insert(a.end(), {"remix", "-", "pad", "0", "0.3", "repeat", "1", "reverb", "30", "trim", "0", "16",
                     "fade", "0", "16", "0.5", "norm", "-6"});
  sox(a, static_cast<int>(melody.size() + bass.size()), out);
}

// Voice texts per language code (en, ru, de, es, fr, pt, tr), and the espeak-ng voice.
const std::array<const char*, 7> kVoices = {"en", "ru", "de", "es", "fr", "pt", "tr"};

// The columns follow the order of kVoices, and addSounds() uses one index for both and for the
// language codes, so the three must stay in step. The first column, English, also supplies the
// recording stored outside the language folders.
std::map<std::string, std::array<const char*, 7>> voiceTexts() {
  return {
      {"mk_doll_6_head", {"Hmm, let me see!", "Хм, посмотрим!", "Hmm, mal sehen!", "Mmm, ¡a ver!", "Hmm, voyons voir !",
                          "Hum, deixa ver!", "Hmm, bakalım!"}},
      {"mk_doll_6_idea", {"Oh, I have an idea!", "О, у меня идея!", "Oh, ich habe eine Idee!", "¡Oh, tengo una idea!",
                          "Oh, j'ai une idée !", "Oh, tive uma ideia!", "Aa, bir fikrim var!"}},
      {"mk_doll_6_think", {"What shall I wear?", "Что же надеть?", "Was ziehe ich an?", "¿Qué me pongo?",
                           "Qu'est-ce que je mets ?", "O que vou vestir?", "Ne giysem?"}},
      {"mk_doll_6_animation1", {"Wow!", "Ух ты!", "Wow!", "¡Guau!", "Waouh !", "Uau!", "Vay!"}},
      {"mk_doll_6_animation2", {"Great!", "Здорово!", "Toll!", "¡Genial!", "Génial !", "Ótimo!", "Harika!"}},
      {"mk_doll_6_animation3", {"So pretty!", "Как красиво!", "So hübsch!", "¡Qué bonito!", "Trop joli !",
                                "Que bonito!", "Çok güzel!"}},
      {"mk_doll_6_animation4", {"I love it!", "Мне нравится!", "Das liebe ich!", "¡Me encanta!", "J'adore !",
                                "Eu adoro!", "Bayıldım!"}},
      {"mk_doll_6_animation5", {"Yay!", "Ура!", "Juhu!", "¡Bien!", "Youpi !", "Eba!", "Yaşasın!"}},
      {"mk_doll_6_animation6", {"Lovely!", "Прелесть!", "Herrlich!", "¡Precioso!", "Adorable !", "Lindo!",
                                "Şahane!"}},
      {"mk_doll_6_animation7", {"Super!", "Супер!", "Super!", "¡Súper!", "Super !", "Super!", "Süper!"}},
      {"mk_doll_6_animation8", {"Let's go on!", "Идём дальше!", "Weiter geht's!", "¡Sigamos!", "On continue !",
                                "Vamos lá!", "Devam!"}},
      {"mk_doll_4_emotion_1", {"Beautiful!", "Красота!", "Wunderschön!", "¡Hermoso!", "Magnifique !", "Lindo!",
                               "Harika!"}},
      {"mk_doll_4_emotion_2", {"So cute!", "Так мило!", "So süß!", "¡Qué mono!", "Trop mignon !", "Que fofo!",
                               "Çok tatlı!"}},
      {"mk_doll_4_emotion_3", {"Amazing!", "Потрясающе!", "Fantastisch!", "¡Increíble!", "Incroyable !",
                               "Incrível!", "Muhteşem!"}},
      {"mk_doll_4_emotion_4", {"Perfect!", "Идеально!", "Perfekt!", "¡Perfecto!", "Parfait !", "Perfeito!",
                               "Mükemmel!"}},
  };
}

// Creates an empty file with a unique name and returns the name; the caller must delete it. Unique
// names matter because several voice jobs may run at once with the same voice.
std::string tempWav(const std::string& tag) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("assetgen-" + tag + "-XXXXXX.wav")).string();
  // mkstemps writes the chosen letters over the X's in place, so it needs a writable,
  // zero-terminated buffer.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // The 4 is the length of ".wav", which must follow the X's unchanged.
  const int fd = mkstemps(buf.data(), 4);
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  close(fd);
  return buf.data();
}

// A file that cannot be opened gives an empty string and no error. agreedTake() catches that with
// its size check.
std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing first flushes the buffered bytes, so a failure at that point, such as a full disk,
  // still shows in the result.
  out.close();
  return static_cast<bool>(out);
}

// espeak-ng 1.51 now and then speaks a line with other samples (the same length, another noise in
// its breathy voices) on a loaded machine, though the same arguments give the same bytes run after
// run. So a take counts only once espeak-ng has given the very same bytes twice: a rare odd take
// is outvoted, and the pack stays the same on every run. Returns the WAV bytes.
std::string agreedTake(const std::string& voice, const std::string& text, const std::string& rel) {
  constexpr int kMaxTakes = 6;
  std::vector<std::string> takes;
  for (int t = 0; t < kMaxTakes; ++t) {
    const std::string wav = tempWav(voice);
    // The text is an argument of its own and no shell is involved, so apostrophes and exclamation
    // marks need no quoting.
    const int rc = runProgram({"espeak-ng", "-v", voice + "+f3", "-p", "75", "-s", "150", "-a", "160", "-w", wav, text});
    std::string bytes = rc == 0 ? readFile(wav) : std::string();
    // Removed before the checks, so a failed run leaves no file behind.
    std::remove(wav.c_str());
    if (rc != 0) throw std::runtime_error("espeak-ng failed for " + rel);
    // A plain WAV header takes 44 bytes, so a file no longer than that holds no samples.
    if (bytes.size() <= 44) throw std::runtime_error("espeak-ng wrote nothing for " + rel);
    // Compares with all earlier takes and not just the last: the sequence A, B, A is settled on
    // the third run.
    for (const auto& earlier : takes) {
      if (earlier != bytes) continue;
      // The list holds takes that all differ, because a match returns at once. With A, A it has
      // one entry and nothing is printed; with A, B, A it has two and the odd take is reported.
      if (takes.size() > 1)
        std::fprintf(stderr, "assetgen: espeak-ng gave %zu different takes of %s; kept the one it gave twice\n",
                     takes.size(), rel.c_str());
      return bytes;
    }
    takes.push_back(std::move(bytes));
  }
  throw std::runtime_error("espeak-ng never gave the same take of " + rel + " twice in " +
                           std::to_string(kMaxTakes) + " runs");
}

// Turns the agreed take into the final file. `rel` is used for messages alone, while `out` is
// where the sound is written.
void speak(const std::string& voice, const std::string& text, const std::string& rel, const std::string& out) {
  const std::string wav = tempWav(voice);
  if (!writeFile(wav, agreedTake(voice, text, rel))) {
    std::remove(wav.c_str());
    throw std::runtime_error("cannot write a temporary file for " + rel);
  }
  // Does not go through sox() above, because that helper starts from a null input and this one
  // reads a recording. The voice is raised by 250 cents, or two and a half semitones, and sped up
  // by 5% without a further change of pitch, then levelled.
  const int rc = runProgram({"sox", "-R", "--single-threaded", "-q", wav, "-r", "22050", "-c", "1", "-C", "3", out,
                             "pitch", "250", "tempo", "1.05", "norm", "-3"});
  // Deleted before the exit status is looked at, so the temporary file goes whether or not sox
  // succeeded.
  std::remove(wav.c_str());
  if (rc != 0) throw std::runtime_error("sox failed for " + rel);
  requireWritten(out, "sox");
}

}  // namespace

void addSounds(Pack& pack) {
  for (auto& [name, fx] : effects()) {
    const std::string rel = assets::soundPath(name);
    // The effect is copied into the job, because the map returned by effects() is gone after this
    // loop and the jobs run later. The output folder is created inside the job, by pack.file().
    pack.add(rel, [&pack, rel, fx = fx] { sox(fx.effects, fx.channels, pack.file(rel)); });
  }
  pack.add("menu music", [&pack] { menuMusic(pack.file(assets::soundPath("menu_snd"))); });

  const auto langs = assets::languageCodes();
  const auto texts = voiceTexts();
  for (const auto& name : assets::voiceLineNames()) {
    // Throws if a voice line has no entry in voiceTexts(), so a missing text stops the build while
    // jobs are being registered.
    const auto& t = texts.at(name);
    for (std::size_t l = 0; l < langs.size(); ++l) {
      const std::string rel = assets::phrasePath(langs[l], name);
      // Copied into strings that the job then owns, since it runs after this function has
      // returned.
      const std::string voice = kVoices[l], text = t[l];
      pack.add(rel, [&pack, rel, voice, text] { speak(voice, text, rel, pack.file(rel)); });
    }
    // The English text is spoken once more for the plain sound path, in addition to the file for
    // each language.
    const std::string base = assets::soundPath(name);
    const std::string text = t[0];
    pack.add(base, [&pack, base, text] { speak("en", text, base, pack.file(base)); });
  }
}

}  // namespace gen
