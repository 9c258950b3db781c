/*
 * Lays out a page in the constructor and turns it into an image with its title and links in paint.
 * The constructor cleans the text, loads the default styles, builds the document and renders it,
 * which settles the size that painting relies on. The document calls back into the host and uses
 * the context, so both are declared before it and outlive it. Sizes and link boxes are in points;
 * only the image is in denser pixels.
 */
#include "backends/litehtml/PageLayout.h"

#include "backends/litehtml/BoxPainting.h"
#include "platform/core/Unicode.h"

#include <cmath>

namespace lumo {
namespace {

constexpr double longestPage = 12000;
/// Pixels to the point: enough for a phone's screen. A very long page gets fewer, to stay within the budget.
constexpr double fullDensity = 2;
// The budget for width times height of the image, after scaling.
constexpr double mostPixels = 8e6;
constexpr std::size_t longestTitle = 1024;
// Bounds the memory for links, counting a rectangle and an address for each box.
constexpr std::size_t mostLinkBytes = 1 << 20;

/// How elements look where the page does not say; litehtml brings no such sheet of its own.
constexpr const char* defaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, form, center, address, blockquote,
    header, footer, main, nav, section, article, aside, figure, figcaption { display: block }
    head, title, meta, link, base, style, script, template, iframe, object, svg { display: none }
    [hidden] { display: none }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote, figure, h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.8em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 2em }
    h2 { font-size: 1.5em }
    h3 { font-size: 1.17em }
    small, sub, sup { font-size: 0.83em }
    sub { vertical-align: sub }
    sup { vertical-align: super }
    a[href] { color: #1B6193 }
    a[href], u { text-decoration: underline }
    center, th, caption { text-align: center }
    pre { white-space: pre }
    br { display: block }
    hr { margin: 0.5em 0; border-top: 1px solid #B4ABBF }
    img { display: inline-block }
    ul, ol, dd, blockquote { padding-left: 1.8em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px }
    caption { display: table-caption }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

/// The boxes that an element covers: its own when it is a block, else those of all that flows inside it.
void collectBoxes(litehtml::element& element, std::vector<Rect>& boxes)
{
    // The placement is the content alone, so padding and borders are added to reach the visible
    // edge of a block.
    litehtml::position box = element.get_placement();
    if (element.get_display() != litehtml::display_inline) {
        box += element.get_paddings();
        box += element.get_borders();
        boxes.push_back(toRect(box));
        // A block's own box stands for everything inside it, so its children are not visited.
        return;
    }
    litehtml::position::vector lines;
    element.get_inline_boxes(lines);
    // The lines of an inline element are relative to its placement and need its position added.
    for (const litehtml::position& line : lines)
        boxes.push_back(toRect({box.x + line.x, box.y + line.y, line.width, line.height}));
    // Other elements inside a link, such as pictures, bring boxes of their own. Plain text is
    // skipped, as the lines above already cover it.
    for (int i = 0; i < static_cast<int>(element.get_children_count()); ++i) {
        const litehtml::element::ptr child = element.get_child(i);
        if (child->is_visible() && child->get_display() != litehtml::display_inline_text)
            collectBoxes(*child, boxes);
    }
}

bool isDisplayed(const litehtml::element::ptr& element)
{
    // "display: none" hides everything beneath an element but is not inherited, so each ancestor
    // must be asked. Visibility is inherited, so the element's own value is enough.
    for (auto next = element; next; next = next->parent()) {
        if (next->get_display() == litehtml::display_none)
            return false;
    }
    return element->get_visibility() == litehtml::visibility_visible;
}

} // namespace

PageLayout::PageLayout(const PageSource& source, Size viewport, PageResources& resources)
    : host_(source.url, viewport, resources)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string html = validUtf8(source.html);
    // Left in, the mark would count as text at the start of the page.
    if (html.starts_with(byteOrderMark))
        html.erase(0, byteOrderMark.size());
    // Must come before the document is created, because creation already applies the styles.
    context_.load_master_stylesheet(defaultStyles);
    document_ = litehtml::document::createFromUTF8(html.c_str(), &host_, &context_);
    document_->render(static_cast<int>(viewport.width));
    // The page fills at least the viewport: a document 300 high in a viewport of 800 gives 800,
    // and one of 50000 is cut to 12000.
    size_ = {viewport.width, std::max(viewport.height, std::min<double>(document_->height(), longestPage))};
}

PaintedPage PageLayout::paint()
{
    // A page of 400 by 800 could afford a density of 5 and gets the full 2. At 400 by 12000 the
    // root of 8000000 / 4800000 allows only about 1.29.
    const double density = std::min(fullDensity, std::sqrt(mostPixels / (size_.width * size_.height)));
    SurfacePtr pixels = createSurface({size_.width * density, size_.height * density});
    const CairoPtr cairo(cairo_create(pixels.get()));
    // A page that sets no background of its own appears on white.
    setColour(cairo.get(), Colour::rgb(0xFFFFFF));
    cairo_paint(cairo.get());
    cairo_scale(cairo.get(), density, density);

    const litehtml::position whole(0, 0, static_cast<int>(size_.width), static_cast<int>(size_.height));
    // The host keeps a bare pointer that is good only until this function returns, so every paint
    // sets its own before drawing.
    host_.setTarget(cairo.get());
    document_->draw(0, 0, 0, &whole);
    // Cairo calls report no errors themselves; a failure stays recorded on the surface, so one
    // check after all the drawing is enough.
    if (const cairo_status_t status = cairo_surface_status(pixels.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    return {size_, title(), links(), nullptr, std::move(pixels)};
}

std::string PageLayout::title() const
{
    std::string text;
    if (const litehtml::element::ptr element = document_->root()->select_one("head title"))
        element->get_text(text);
    // Reading word by word trims the ends and turns each run of white space, line breaks included,
    // into one space.
    std::istringstream words(text);
    std::string title;
    for (std::string word; words >> word;)
        title += (title.empty() ? "" : " ") + word;
    return left16(title, longestTitle);
}

std::vector<PageLink> PageLayout::links() const
{
    std::vector<PageLink> links;
    std::size_t bytes = 0;
    for (const litehtml::element::ptr& anchor : document_->root()->select_all("a[href]")) {
        // A reference to a place on the page itself is no navigation.
        const char* reference = anchor->get_attr("href", "");
        const std::optional<std::string> url = *reference == '#' ? std::nullopt : host_.resolve(reference);
        // An empty reference has no address either and is dropped here.
        if (!url || !isDisplayed(anchor))
            continue;
        std::vector<Rect> boxes;
        collectBoxes(*anchor, boxes);
        for (const Rect& box : boxes) {
            // The address is counted for each box because every link holds its own copy. A link
            // that wraps over three lines therefore costs three addresses.
            bytes += sizeof box + url->size();
            if (bytes > mostLinkBytes)
                return links;
            links.push_back({box, *url});
        }
    }
    return links;
}

} // namespace lumo
