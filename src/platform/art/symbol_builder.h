#pragma once

#include <unordered_map>

#include "platform/art/ink_book.h"
#include "platform/art/markup.h"

namespace plumwick {

/// Turns SVG elements into symbols: clips where the art names them, and one drawing for each run of
/// still elements between them.
class SymbolBuilder {
public:
    explicit SymbolBuilder(SvgFiles& files, const InkBook* book = nullptr)
        : files_(files), writer_(files), book_(book) {}

    std::shared_ptr<const Symbol> build(const Element& root);

private:
    using Fragment = MarkupWriter::Fragment;

    /// The opening tags of the groups around an element.
    struct Wrapping {
        Fragment tags;
        int groups = 0;

        void add(const Fragment& tag);
        Fragment around(const Fragment& content) const;
    };

    /// What the groups between an element and its clip do to it.
    struct Context {
        Wrapping still;      ///< for drawings: everything
        Wrapping inherited;  ///< for child clips: paint and lettering only
        Matrix matrix;
        double alpha = 1;
        bool masked = false;
        FrameSet frames;
        int depth = 0;
    };

    /// A symbol under construction, and the run of still elements that has not yet become a layer.
    struct Draft {
        Symbol symbol;
        Fragment run;
        FrameSet runFrames;
    };

    std::shared_ptr<const Symbol> buildClip(const Element& element, const Wrapping& inherited, int depth);
    void readClipAttributes(Symbol& symbol, const Element& element, const Matrix& matrix);
    void visit(Draft& draft, const Element& element, Context context);
    void visitContent(Draft& draft, const Element& element, const Context& context);
    void addClip(Draft& draft, const Element& element, const Context& context);
    void addTextField(Draft& draft, const Element& element, const Wrapping& inherited);
    void addStill(Draft& draft, const Fragment& markup, const Context& context);
    void endRun(Draft& draft);
    bool holdsClipsOrFrames(const Element& element, int depth);

    SvgFiles& files_;
    MarkupWriter writer_;
    const InkBook* book_;
    std::map<pugi::xml_node, bool> lively_;
    // Equal drawings are one object, so that a row of wheels is rasterised once.
    std::unordered_map<std::string_view, std::shared_ptr<const Drawing>> drawings_;
    std::size_t work_ = 0;
};

}  // namespace plumwick
