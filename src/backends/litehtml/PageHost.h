#pragma once

#include "backends/cairo/PangoShaper.h"
#include "backends/litehtml/PageResources.h"

#include <litehtml.h>

namespace lumo {

/// What litehtml asks of its surroundings: text in the game's font, the page's resources, and painting.
class PageHost final : public litehtml::document_container {
public:
    PageHost(std::string url, Size viewport, PageResources& resources);

    /// Where the document is painted from now on.
    void setTarget(cairo_t* cairo) { cairo_ = cairo; }
    /// The web address that a reference leads to, from the style sheet at `base` or else from the page.
    std::optional<std::string> resolve(const char* reference, const char* base = nullptr) const;

    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style italic,
        unsigned decoration, litehtml::font_metrics* metrics) override;
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color colour,
        const litehtml::position& box) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return gameFontFamily; }

    void set_base_url(const char* url) override;
    void import_css(std::string& text, const std::string& reference, std::string& base) override;
    void load_image(const char* reference, const char* base, bool) override;
    void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(
        litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { cairo_restore(cairo_); }

    void get_client_rect(litehtml::position& client) const override { client = viewport_; }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;

    // A page that is painted once has no use for these.
    void delete_font(litehtml::uint_ptr) override { }
    void set_caption(const char*) override { }
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override { }
    void on_anchor_click(const char*, const litehtml::element::ptr&) override { }
    void set_cursor(const char*) override { }
    litehtml::element::ptr create_element(
        const char*, const litehtml::string_map&, const litehtml::document::ptr&) override
    {
        return nullptr;
    }

private:
    struct Font {
        TextStyle style;
        bool isUnderlined;
    };

    std::shared_ptr<const TextLayout> shape(const char* text, litehtml::uint_ptr font, const Colour& colour);
    const WebPicture* picture(const char* reference, const char* base);

    std::string base_;
    litehtml::position viewport_;
    PageResources& resources_;
    PangoShaper shaper_;
    /// litehtml knows a font by its place here, counted from 1.
    std::vector<Font> fonts_;
    cairo_t* cairo_ = nullptr;
};

} // namespace lumo
