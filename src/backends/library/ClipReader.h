#pragma once

#include "backends/library/AssetIndex.h"
#include "backends/library/Theme.h"
#include "platform/display/Element.h"
#include "platform/ports/Library.h"

namespace lumo {

/// Turns clip files into descriptions; docs/drawing-a-clip.md gives their format.
class ClipReader {
public:
    /// The name of the one file among the clips that is no clip.
    static constexpr std::string_view themeName = "theme";

    ClipReader(const AssetIndex& assets, Library& pictures);

    /// `arguments` override the defaults of the clip's parameters.
    Element read(const std::string& symbol, const Parameters& arguments = {});
    /// Lets go of the parsed files, which are kept while the clips that use one another are read.
    void forgetFiles() { files_.clear(); }

    /// How many elements one clip may grow to, each counted once for every time that a repeat goes through it:
    /// far more than any drawing needs, and few enough to read in a moment.
    static constexpr std::size_t mostExpandedElements = 1 << 18;

private:
    /// `depth` is that of the element that uses the clip.
    Element read(const std::string& symbol, const Parameters& arguments, int depth);
    ClipContent readTimeline(XmlElement& source);
    void readChildren(const XmlElement& source, std::vector<Element>& children);
    Element readChild(XmlElement& source);
    Element readContent(XmlElement& source);
    Element readUse(XmlElement& source);
    ShapeContent readShape(XmlElement& source) const;
    TextContent readText(XmlElement& source) const;
    /// Adds the length of the text, as filled in, to `letters`.
    std::string readMarkup(const XmlElement& source, std::size_t& letters) const;

    const AssetIndex& assets_;
    Library& pictures_;
    Theme theme_;
    std::map<std::string, XmlFile> files_;
    /// The clips being read, to catch one that uses itself.
    std::vector<std::string> reading_;
    /// The elements gone through, and the characters filled in, since the outermost clip began.
    std::size_t expanded_ = 0;
    std::size_t filled_ = 0;
};

} // namespace lumo
