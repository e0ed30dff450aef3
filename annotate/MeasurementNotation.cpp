/*
 * Converts between a measurement file's bytes and a brightness pair plus a shape list, with no
 * file access. Write emits the brightness line and one 17-item ShapeLine per shape, then encodes
 * the text as UTF-8. Read walks the bytes with an ItemReader, which yields items without regard to
 * lines. It takes the first two items as brightness, then groups the rest into 17-item records
 * that ReadRecord converts and rescales to the window width. Each early return leaves in
 * ReadResult::end the reason reading stopped, and brightness is filled in only after the last
 * record succeeds.
 */
#include "annotate/MeasurementNotation.h"

#include "platform/AnsiText.h"
#include "platform/Numbers.h"
#include "platform/WriteNotation.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace MeasurementNotation {

namespace {

// Items per shape record; ShapeLine writes exactly this many and ReadRecord consumes exactly this
// many.
constexpr int kRecordItems = 17;
// Upper bound used by Rescaled, since a double beyond it does not fit a float.
constexpr double kFloatMax = std::numeric_limits<float>::max();

// --- Writing ---------------------------------------------------------------

QString ShapeLine(const clsLine& shape) {
    const auto number = [](const std::string& text) { return QString::fromLatin1(text); };
    // Strings pass through WritableText first, so a quoted item never contains the double quote
    // that would end it early.
    const auto quoted = [](const QString& text) { return u'"' + WritableText(text) + u'"'; };
    // The order matches the record layout in the header, and OrgScala is written in the slot that
    // Read later divides coordinates by as the reference width.
    const QStringList items{
        number(IntegerText(shape.FontColor)),  quoted(shape.FontName),
        number(SingleText(shape.FontSize)),    number(IntegerText(shape.objType)),
        quoted(shape.txt),                     number(SingleText(shape.TxtX)),
        number(SingleText(shape.TxtY)),        number(SingleText(shape.X1)),
        number(SingleText(shape.X2)),          number(SingleText(shape.Y1)),
        number(SingleText(shape.Y2)),          number(SingleText(static_cast<float>(shape.OrgScala))),
        number(BooleanText(shape.FontBold)),   number(BooleanText(shape.FontItalic)),
        number(BooleanText(shape.FontUnderline)), number(IntegerText(shape.Transparent)),
        number(IntegerText(shape.LineWidth)),
    };
    return items.join(u',');
}

// --- Reading ---------------------------------------------------------------

struct Item {
    // A view into the bytes given to ItemReader, valid only while they live; the quotes of a
    // quoted item are excluded.
    std::string_view text;
    // Number and Boolean conversions reject quoted items, while strings accept either form.
    bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Items in sequence: separated by commas and line ends, blanks around an
// item ignored, a quoted item running to the next double quote.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

    // True when only blanks and line ends remain.
    bool AtEnd() {
        while (pos_ < bytes_.size() && (IsBlank(bytes_[pos_]) || IsLineEnd(bytes_[pos_]))) ++pos_;
        // This advances pos_ as a side effect, so Next starts at an item's first non-blank byte
        // and blank lines between items vanish.
        return pos_ == bytes_.size();
    }

    // The next item; nullopt at the end of the file, for an unterminated
    // quote or for text after a closing quote.
    std::optional<Item> Next() {
        if (AtEnd()) return std::nullopt;
        Item item;
        if (bytes_[pos_] == '"') {
            const size_t close = bytes_.find('"', pos_ + 1);
            if (close == std::string_view::npos) return std::nullopt;
            // Everything between the quotes is the text, commas and line ends included, since the
            // notation has no escape.
            item = {bytes_.substr(pos_ + 1, close - pos_ - 1), true};
            pos_ = close + 1;
            // Blanks after the closing quote are allowed; anything else then fails SkipSeparator.
            SkipBlanks();
        } else {
            const size_t start = pos_;
            while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) ++pos_;
            // An unquoted item ends at a comma or a line end, so "1,,2" yields an empty middle
            // item that goes to the conversions like any other.
            std::string_view text = bytes_.substr(start, pos_ - start);
            while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
            item = {text, false};
        }
        // Commas and line ends separate alike, so records are counted by items, not lines: a
        // record split over two lines still reads.
        if (!SkipSeparator()) return std::nullopt;
        return item;
    }

private:
    void SkipBlanks() {
        while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) ++pos_;
    }

    // Consumes a comma or one line end (CR LF, CR or LF); false when
    // something else follows the item.
    bool SkipSeparator() {
        // The end of input counts as a separator, so a last item without a line end is accepted.
        if (pos_ == bytes_.size()) return true;
        if (bytes_[pos_] == ',') {
            ++pos_;
            return true;
        }
        if (bytes_[pos_] == '\r') {
            ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
            return true;
        }
        if (bytes_[pos_] == '\n') {
            ++pos_;
            return true;
        }
        return false;
    }

    std::string_view bytes_;
    size_t pos_ = 0;
};

// Conversions of one item; nullopt when it does not convert or is out of
// its type's range.
std::optional<float> SingleOf(const Item& item) {
    return item.quoted ? std::nullopt : WriteNotation::ReadSingle(item.text);
}

std::optional<int16_t> IntegerOf(const Item& item) {
    return item.quoted ? std::nullopt : WriteNotation::ReadInteger(item.text);
}

std::optional<int32_t> LongOf(const Item& item) {
    // The value is parsed as a double, rounded and range-checked before the cast, so 3000000000
    // gives nullopt instead of wrapping around.
    const std::optional<double> value = item.quoted ? std::nullopt : Numbers::ParseDouble(item.text);  // finite
    if (!value) return std::nullopt;
    const double whole = Numbers::RoundHalfEven(*value);
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(whole);
}

std::optional<bool> BooleanOf(const Item& item) {
    return item.quoted ? std::nullopt : WriteNotation::ReadBoolean(item.text);
}

// Quoted or not, the text goes through the decoding chosen for the whole file, so every string in
// one file uses the same code page.
QString StringOf(const Item& item, const AnsiText::FileText& decoding) { return decoding.Decode(item.text); }

// A stored coordinate moved from a window of the reference width to the
// current one.
std::optional<float> Rescaled(float value, double windowWidth, float referenceWidth) {
    // Example: 100 stored at reference width 300, in a window 600 wide, moves to 200.
    const double moved = static_cast<double>(value) * windowWidth / referenceWidth;
    // The check happens in double before narrowing, because a large ratio of window width to
    // reference width can push a valid float past the float range.
    if (!std::isfinite(moved) || std::fabs(moved) > kFloatMax) return std::nullopt;
    return static_cast<float>(moved);
}

// One record of 17 items as a shape for the window; nullopt on any failure.
std::optional<clsLine> ReadRecord(ItemReader& reader, double windowWidth, const AnsiText::FileText& decoding) {
    // Items are filled one at a time, and running out partway through drops the partial record.
    Item items[kRecordItems];
    for (Item& item : items) {
        const std::optional<Item> next = reader.Next();
        if (!next) return std::nullopt;
        item = *next;
    }
    const auto fontColor = LongOf(items[0]);
    const auto fontSize = SingleOf(items[2]);
    const auto objType = IntegerOf(items[3]);
    const auto referenceWidth = SingleOf(items[11]);
    const auto bold = BooleanOf(items[12]);
    const auto italic = BooleanOf(items[13]);
    const auto underline = BooleanOf(items[14]);
    const auto transparent = IntegerOf(items[15]);
    const auto lineWidth = IntegerOf(items[16]);
    // Written as !(x > 0) so that a NaN reference width is rejected too.
    if (!fontColor || !fontSize || !objType || !referenceWidth || !bold || !italic || !underline ||
        !transparent || !lineWidth || !(*referenceWidth > 0))
        return std::nullopt;
    // Items 6 to 11 are TxtX, TxtY, X1, X2, Y1, Y2.
    float coordinates[6];
    for (int i = 0; i < 6; ++i) {
        const auto stored = SingleOf(items[5 + i]);
        const auto moved = stored ? Rescaled(*stored, windowWidth, *referenceWidth) : std::nullopt;
        if (!moved) return std::nullopt;
        coordinates[i] = *moved;
    }
    clsLine shape;
    shape.FontColor = *fontColor;
    shape.FontName = StringOf(items[1], decoding);
    shape.FontSize = *fontSize;
    shape.objType = *objType;
    shape.txt = StringOf(items[4], decoding);
    shape.TxtX = coordinates[0];
    shape.TxtY = coordinates[1];
    shape.X1 = coordinates[2];
    shape.X2 = coordinates[3];
    shape.Y1 = coordinates[4];
    shape.Y2 = coordinates[5];
    // The shape now carries the current window width as its reference, so a later Write stores
    // coordinates and width that agree.
    shape.OrgScala = Numbers::RoundToInt16(windowWidth);
    shape.FontBold = *bold;
    shape.FontItalic = *italic;
    shape.FontUnderline = *underline;
    shape.Transparent = *transparent;
    shape.LineWidth = *lineWidth;
    return shape;
}

}  // namespace

std::string SingleText(float value) { return WriteNotation::SingleText(value); }

std::string IntegerText(int32_t value) { return WriteNotation::IntegerText(value); }

std::string BooleanText(bool value) { return WriteNotation::BooleanText(value); }

QString WritableText(const QString& text) { return WriteNotation::WritableText(text); }

QByteArray Write(float dispOffset, float dispScale, const ShapeList& shapes) {
    QString text = QString::fromLatin1(SingleText(dispOffset) + "," + SingleText(dispScale)) + QStringLiteral("\r\n");
    for (const clsLine& shape : shapes) text += ShapeLine(shape) + QStringLiteral("\r\n");
    return text.toUtf8();
}

ReadResult Read(std::string_view bytes, double windowWidth) {
    ReadResult result;
    // A width that is zero, negative or NaN reads nothing, and end keeps its Unreadable default.
    if (!std::isfinite(windowWidth) || !(windowWidth > 0)) return result;
    // end is set to the reason before each possible early return, so every return reports why
    // reading stopped.
    result.end = ReadEnd::TooLarge;
    if (bytes.size() > kMaxFileBytes) return result;
    result.end = ReadEnd::BadRecord;
    // The decoding is chosen once from all the bytes, before any item is read.
    const AnsiText::FileText decoding(bytes);
    ItemReader reader(bytes);
    const std::optional<Item> first = reader.Next();
    const std::optional<Item> second = first ? reader.Next() : std::nullopt;
    const std::optional<float> offset = first ? SingleOf(*first) : std::nullopt;
    const std::optional<float> scale = second ? SingleOf(*second) : std::nullopt;
    if (!offset || !scale) return result;
    while (!reader.AtEnd()) {
        // Checked before reading, so a file of exactly 1000 shapes ends Whole, while a 1001st
        // record is never read.
        if (result.shapes.size() == kMaxShapes) {
            result.end = ReadEnd::TooManyShapes;
            return result;
        }
        std::optional<clsLine> shape = ReadRecord(reader, windowWidth, decoding);
        // Shapes read before the failing record stay in the result, with end left at BadRecord and
        // no brightness.
        if (!shape) return result;
        result.shapes.push_back(std::move(*shape));
    }
    result.brightness = Brightness{*offset, *scale};
    result.end = ReadEnd::Whole;
    return result;
}

}  // namespace MeasurementNotation
