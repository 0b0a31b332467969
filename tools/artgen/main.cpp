// artgen: draws the placeholder atlases and bitmap fonts. For every atlas recipe it writes the
// atlas texture (PNG) and its frame description below the output resource folder (recipes naming
// the same atlas are drawn into one); for every image recipe ("folder") one file per frame; for
// every bitmap-font recipe (one with "bitmapFont") the glyph page and its .fnt file.
//
//   artgen --res SOURCE_RES --out OUTPUT_RES RECIPE.json...

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "BitmapFontGen.h"
#include "Painter.h"
#include "Recipe.h"
#include "engine/files/FileUtils.h"
#include "engine/text/FontLibrary.h"

namespace fs = std::filesystem;

namespace {

// Empty pixels left at the atlas border and between frames, so that texture filtering at the edge
// of one frame does not pick up its neighbour.
constexpr int kPadding = 2;
constexpr int kAtlasWidth = 1024;

struct Placed {
  // Points into the vector given to pack(), which must neither grow nor go away while the
  // placement is in use.
  const artgen::FrameRecipe* frame = nullptr;
  int x = 0;
  int y = 0;
};

// Shelf packing, tallest frames first; returns the atlas height.
int pack(const std::vector<artgen::FrameRecipe>& frames, int width, std::vector<Placed>& out) {
  std::vector<const artgen::FrameRecipe*> order;
  for (const auto& f : frames) order.push_back(&f);
  // Being stable, the sort keeps recipe order among frames of equal size, so the same recipes give
  // the same layout on every run.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) {
    if (a->height != b->height) return a->height > b->height;
    return a->width > b->width;
  });
  int x = kPadding, y = kPadding, shelf = 0;
  for (const auto* f : order) {
    // Opens a new shelf when the frame and its right padding do not fit. With width 1024, a
    // 600x100 frame goes to (2, 2) and leaves x at 604; a 500x80 frame would need 1106, so it goes
    // to (2, 104). The first frame on a shelf is its tallest, so nothing placed later on it
    // reaches into the next one.
    if (x + f->width + kPadding > width) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    out.push_back({f, x, y});
    x += f->width + kPadding;
    shelf = std::max(shelf, f->height);
  }
  const int height = y + shelf + kPadding;
  // Rounds up to a multiple of 4: the two frames of the example above end at 104 + 80 + 2 = 186,
  // which gives 188.
  return (height + 3) / 4 * 4;
}

// Reads one recipe file: a bitmap font is drawn at once, an atlas or image recipe is returned.
bool readRecipe(const fs::path& recipePath, const fs::path& outRes, std::optional<artgen::AtlasRecipe>& recipe) {
  std::ifstream in(recipePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  // Must be asked before parseRecipe, since both kinds of recipe arrive as plain JSON files. On
  // this path `recipe` stays empty even on success, so callers have to test the optional and not
  // just the result.
  if (artgen::isBitmapFontRecipe(text.str())) {
    auto font = artgen::parseBitmapFontRecipe(text.str(), &error);
    if (!font || !artgen::buildBitmapFont(*font, outRes, &error)) {
      std::fprintf(stderr, "artgen: %s: %s\n", recipePath.c_str(), error.c_str());
      return false;
    }
    return true;
  }
  recipe = artgen::parseRecipe(text.str(), &error);
  if (!recipe) {
    std::fprintf(stderr, "artgen: %s: %s\n", recipePath.c_str(), error.c_str());
    return false;
  }
  return true;
}

std::string fontFor(const artgen::AtlasRecipe& recipe) {
  // Shapes count as well as the frame's own text, because a shape may be a text or a composed
  // frame that has one.
  const bool needsFont = std::any_of(recipe.frames.begin(), recipe.frames.end(),
                                     [](const auto& f) { return !f.look.text.empty() || !f.look.shapes.empty(); });
  const std::string font = needsFont ? eng::FontLibrary::instance().resolveFontFile(recipe.font) : std::string();
  if (needsFont && font.empty()) std::fprintf(stderr, "artgen: no font for texts; frames are drawn without them\n");
  return font;
}

// Writes each frame of a folder recipe as its own PNG or JPEG file.
bool buildImages(const artgen::AtlasRecipe& recipe, const fs::path& outRes, const artgen::FrameLookup& lookup) {
  const std::string font = fontFor(recipe);
  bool ok = true;
  for (const auto& frame : recipe.frames) {
    SDL_Surface* s = artgen::paintFrame(frame, font, lookup);
    if (!s) {
      // One bad frame marks the run as failed, but the rest are still written, so a single run
      // reports all the failures.
      ok = false;
      continue;
    }
    const fs::path file = outRes / recipe.folder / frame.name;
    std::error_code ec;
    // The name may itself contain folders, hence parent_path(). The error code keeps this call
    // from throwing; a folder that could not be made shows up as a failed save below.
    fs::create_directories(file.parent_path(), ec);
    // Only the exact extension ".jpg" selects JPEG, at quality 90; any other name is saved as PNG.
    const bool jpeg = file.extension() == ".jpg";
    const bool saved = jpeg ? IMG_SaveJPG(s, file.c_str(), 90) == 0 : IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) {
      std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  std::printf("artgen: %s: %zu images\n", (outRes / recipe.folder).c_str(), recipe.frames.size());
  return ok;
}

bool buildAtlas(const artgen::AtlasRecipe& recipe, const fs::path& outRes, const artgen::FrameLookup& lookup) {
  int widest = 0;
  for (const auto& f : recipe.frames) widest = std::max(widest, f.width);
  const std::string font = fontFor(recipe);

  // Widens the texture for an oversized frame: one 1100 pixels wide gives 1104, exactly enough for
  // it and its padding on both sides. pack() relies on this, as it places the first frame of a
  // shelf without checking again.
  const int width = std::max(kAtlasWidth, widest + 2 * kPadding);
  std::vector<Placed> placed;
  const int height = pack(recipe.frames, width, placed);
  SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!atlas) return false;
  SDL_FillRect(atlas, nullptr, 0);
  nlohmann::json frames = nlohmann::json::object();
  for (const Placed& p : placed) {
    SDL_Surface* s = artgen::paintFrame(*p.frame, font, lookup);
    if (!s) continue;
    // Copies the pixels with their alpha. Blending onto the transparent atlas would multiply the
    // colours by alpha and darken soft edges.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect at{p.x, p.y, s->w, s->h};
    SDL_BlitSurface(s, nullptr, atlas, &at);
    SDL_FreeSurface(s);
    // Keyed by frame name, which is why addRecipe refuses duplicates: a second entry would replace
    // the first one's rectangle.
    frames[p.frame->name] = {{"rect", {p.x, p.y, p.frame->width, p.frame->height}}};
  }
  const fs::path base = outRes / recipe.atlas;
  std::error_code ec;
  fs::create_directories(base.parent_path(), ec);
  // The extension is appended rather than replaced, so a dot inside the atlas name survives.
  const fs::path png = fs::path(base.string() + ".png");
  const fs::path description = fs::path(base.string() + recipe.descriptionExtension);
  const bool saved = IMG_SavePNG(atlas, png.c_str()) == 0;
  SDL_FreeSurface(atlas);
  if (!saved) {
    std::fprintf(stderr, "artgen: cannot write %s\n", png.c_str());
    return false;
  }
  const nlohmann::json doc = {{"format", "mj-atlas"},
                              {"version", 1},
                              {"texture", png.filename().string()},
                              {"size", {width, height}},
                              {"frames", frames}};
  std::ofstream out(description, std::ios::binary | std::ios::trunc);
  out << doc.dump(1) << "\n";
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", description.c_str());
    return false;
  }
  std::printf("artgen: %s: %zu frames, %dx%d\n", description.c_str(), placed.size(), width, height);
  return true;
}

// Recipes naming the same atlas (or folder) are drawn together; a frame name may appear once.
struct Output {
  artgen::AtlasRecipe recipe;
  std::set<std::string> names;
  fs::path firstFile;
  bool refused = false;  // a conflict between its recipes: nothing of it is drawn
};

bool addRecipe(std::map<std::string, Output>& outputs, artgen::AtlasRecipe recipe, const fs::path& file) {
  // The prefix keeps an atlas and a folder of the same path apart. It also sorts atlases before
  // folders in the map, which decides name lookups in main.
  const std::string key = recipe.atlas.empty() ? "folder:" + recipe.folder : "atlas:" + recipe.atlas;
  auto [it, fresh] = outputs.try_emplace(key);
  Output& out = it->second;
  if (fresh) {
    out.firstFile = file;
    out.recipe.atlas = recipe.atlas;
    out.recipe.folder = recipe.folder;
    // The first recipe to name an output settles its extension; a later one with a different
    // extension is refused, since only one description is written.
    out.recipe.descriptionExtension = recipe.descriptionExtension;
    out.recipe.font = recipe.font;
  } else if (out.recipe.descriptionExtension != recipe.descriptionExtension) {
    std::fprintf(stderr, "artgen: %s: %s has another description extension in %s\n", file.c_str(), key.c_str(),
                 out.firstFile.c_str());
    out.refused = true;
    return false;
  }
  for (auto& f : recipe.frames) {
    if (!out.names.insert(f.name).second) {
      std::fprintf(stderr, "artgen: %s: frame %s of %s appears twice\n", file.c_str(), f.name.c_str(), key.c_str());
      // Refuses the whole output, including frames already taken from earlier recipes, rather than
      // writing it half complete.
      out.refused = true;
      return false;
    }
    out.recipe.frames.push_back(std::move(f));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path res, out;
  std::vector<fs::path> recipes;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--res") == 0 && i + 1 < argc) {
      res = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: artgen --res SOURCE_RES --out OUTPUT_RES RECIPE.json...\n");
      return 0;
    } else {
      recipes.emplace_back(argv[i]);
    }
  }
  if (out.empty() || recipes.empty()) {
    std::fprintf(stderr, "usage: artgen --res SOURCE_RES --out OUTPUT_RES RECIPE.json...\n");
    return 2;
  }
  if (!res.empty()) eng::FileUtils::instance().setDefaultResourceRoot(res.string());
  if (!eng::FontLibrary::instance().start()) return 1;
  bool ok = true;
  std::map<std::string, Output> outputs;
  std::vector<artgen::FrameRecipe> parts;
  for (const auto& r : recipes) {
    std::optional<artgen::AtlasRecipe> recipe;
    // The call stands before `&& ok` so that an earlier failure does not short-circuit it; each
    // recipe is read and reported.
    ok = readRecipe(r, out, recipe) && ok;
    if (!recipe) continue;
    // Everything is collected before anything is drawn, because a frame may compose pictures from
    // a recipe that comes later on the command line.
    for (auto& part : recipe->parts) parts.push_back(std::move(part));
    recipe->parts.clear();
    // A recipe that holds nothing but parts has neither atlas nor folder and produces no output of
    // its own.
    if (!recipe->atlas.empty() || !recipe->folder.empty()) ok = addRecipe(outputs, std::move(*recipe), r) && ok;
  }
  // Composed pictures by name: the parts first, then the frames of every atlas and folder.
  std::map<std::string, const artgen::FrameRecipe*> byName;
  // The map keeps pointers into `parts` and into the outputs' frame vectors, so none of them may
  // change from here on.
  for (const auto& part : parts) {
    if (!byName.emplace(part.name, &part).second) {
      std::fprintf(stderr, "artgen: part %s appears twice\n", part.name.c_str());
      ok = false;
    }
  }
  for (const auto& [key, output] : outputs) {
    // emplace keeps an existing entry, so a part wins over a frame of the same name, and among
    // outputs the first in key order wins. Frames of refused outputs are entered too and can still
    // be composed by others.
    for (const auto& frame : output.recipe.frames) byName.emplace(frame.name, &frame);
  }
  // A composed name that nothing draws is a typo in a recipe: the build stops on it.
  const auto checkShapes = [&](const artgen::FrameRecipe& frame) {
    for (const auto& shape : frame.look.shapes) {
      if (shape.kind == artgen::Shape::Kind::Frame && !byName.count(shape.text)) {
        std::fprintf(stderr, "artgen: %s draws the unknown frame %s\n", frame.name.c_str(), shape.text.c_str());
        // Only the exit code changes here; the outputs are still drawn below.
        ok = false;
      }
    }
  };
  for (const auto& part : parts) checkShapes(part);
  for (const auto& [key, output] : outputs) {
    for (const auto& frame : output.recipe.frames) checkShapes(frame);
  }
  const artgen::FrameLookup lookup = [&byName](const std::string& name) -> const artgen::FrameRecipe* {
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  };
  for (const auto& [key, output] : outputs) {
    if (output.refused) continue;
    ok = (output.recipe.folder.empty() ? buildAtlas(output.recipe, out, lookup)
                                       : buildImages(output.recipe, out, lookup)) &&
         ok;
  }
  eng::FontLibrary::instance().stop();
  SDL_Quit();
  // 0 means every step succeeded, 1 that at least one failed, even if other files were written; 2
  // is returned earlier for a bad command line.
  return ok ? 0 : 1;
}
