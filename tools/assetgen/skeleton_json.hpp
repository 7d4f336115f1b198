#pragma once
// Builds skeleton files in the common bones/slots/skins/animations layout (y axis up) and writes
// the region images beside them.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetgen/pack.hpp"

namespace gen {

class SkeletonBuilder {
public:
  SkeletonBuilder(double width, double height) : width_(width), height_(height) {}

  void bone(const std::string& name, const std::string& parent, double x, double y,
            double length = 0, double scaleX = 1, double scaleY = 1, double rotation = 0);
  // Slots are drawn in the order they are added.
  void slot(const std::string& name, const std::string& bone, const std::string& attachment = "",
            const std::string& color = "");
  // A region attachment centred at (x, y) in its bone's space; `path` is the image name
  // relative to the skeleton's folder (without ".png"); empty = the attachment's own name.
  void region(const std::string& skin, const std::string& slot, const std::string& name,
              double x, double y, double w, double h, const std::string& path = "",
              double rotation = 0);
  bool hasSlot(const std::string& name) const;

  // Timelines of an animation (created when first named). Rotate keys are angles in degrees;
  // a change of 180 or more between two keys is written as several smaller steps.
  void rotate(const std::string& anim, const std::string& bone,
              const std::vector<std::pair<double, double>>& keys);
  void translate(const std::string& anim, const std::string& bone,
                 const std::vector<std::array<double, 3>>& keys);
  void scale(const std::string& anim, const std::string& bone,
             const std::vector<std::array<double, 3>>& keys);
  void color(const std::string& anim, const std::string& slot,
             const std::vector<std::pair<double, std::string>>& keys);
  void attachment(const std::string& anim, const std::string& slot,
                  const std::vector<std::pair<double, std::string>>& keys);
  // Makes sure an animation exists even with no timeline.
  void animation(const std::string& anim);

  nlohmann::json toJson() const;

private:
  double width_, height_;
  nlohmann::json bones_ = nlohmann::json::array();
  nlohmann::json slots_ = nlohmann::json::array();
  nlohmann::json skins_ = nlohmann::json::object();     // skin -> slot -> name -> attachment
  std::vector<std::string> skinOrder_;
  nlohmann::json animations_ = nlohmann::json::object();
};

// Writes a canvas cropped to its opaque part; returns the crop's centre offset in canvas
// pixels from the canvas centre and the crop size (w, h). A fully clear canvas gives a 1x1 image.
struct Cropped {
  double dx = 0, dy = 0;  // centre of the crop minus centre of the canvas (pixels, y down)
  int w = 1, h = 1;
};
Cropped writeCropped(const Pack& pack, const std::string& rel, const Canvas& canvas);

// "ffffffff"-style colour text.
std::string rgbaText(double r, double g, double b, double a);

}  // namespace gen
