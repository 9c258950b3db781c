#include "backends/library/FileLibrary.h"

#include "backends/cairo/SvgPicture.h"
#include "backends/library/ClipReader.h"

namespace lumo {
namespace {

/// The pictures are drawn only in play, and their reader refuses elements nested 256 deep. So the bound of the
/// clips, well within that, is applied when a picture is first read.
void checkNesting(const XmlElement& element)
{
    for (const XmlElement& child : element.children())
        checkNesting(child);
}

std::shared_ptr<SvgPicture> readSvg(const std::filesystem::path& path)
{
    const XmlFile file(path);
    const Parameters none;
    XmlElement svg(file, file.root(), none);
    const Size size{svg.number("width").value_or(0), svg.number("height").value_or(0)};
    if (svg.tag() != "svg" || size.width < 1 || size.height < 1)
        svg.fail("is not an <svg> with a width and a height");
    checkNesting(svg);
    const bool holdsText
        = file.root().find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "text"; });
    return std::make_shared<SvgPicture>(path, size, holdsText);
}

} // namespace

FileLibrary::FileLibrary(const AssetIndex& assets)
    : assets_(assets)
    , reader_(std::make_unique<ClipReader>(assets, *this))
{
}

FileLibrary::~FileLibrary() = default;

const Element& FileLibrary::clip(std::string_view symbol)
{
    auto known = clips_.find(symbol);
    if (known == clips_.end())
        known = clips_.emplace(symbol, reader_->read(std::string(symbol))).first;
    return known->second;
}

PicturePtr FileLibrary::findPicture(std::string_view name)
{
    if (const auto known = pictures_.find(name); known != pictures_.end())
        return known->second;
    if (!assets_.all(AssetKind::picture).contains(name))
        return nullptr;
    const auto& file = assets_.file(AssetKind::picture, name);
    return pictures_.emplace(name, readSvg(file)).first->second;
}

std::string FileLibrary::text(std::string_view holder, std::string_view field)
{
    std::string text
        = readAsset(assets_.file(AssetKind::storyText, std::string(holder) + "/" + std::string(field)));
    // An editor may have left a byte-order mark and two-byte line ends.
    if (constexpr std::string_view mark = "\xEF\xBB\xBF"; text.starts_with(mark))
        text.erase(0, mark.size());
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' || at + 1 == text.size() || text[at + 1] != '\n')
            text[kept++] = text[at];
    }
    text.resize(kept);
    if (text.ends_with('\n'))
        text.pop_back();
    std::ranges::replace(text, '\n', '\r');
    return text;
}

void FileLibrary::preload()
{
    for (const auto& [name, file] : assets_.all(AssetKind::picture))
        findPicture(name);
    for (const auto& [symbol, file] : assets_.all(AssetKind::clip)) {
        if (symbol != ClipReader::themeName)
            clip(symbol);
    }
    // Every clip is kept as read from now on, and the parsed files hold some megabytes.
    reader_->forgetFiles();
}

} // namespace lumo
