// Reads arbitrary bytes as a block scheme: any input must end in a parse, the reader's format error
// or a conversion error, never in a crash. What was read is written, queried and checked once more.

#include "report/template/CustomDestExpr.h"
#include "report/template/SAXDocument.h"
#include "report/template/VarList.h"

#include "platform/text/Exception.h"

#include <cstddef>
#include <cstdint>

namespace {

class TFuzzBlock : public TCustomDestExpr
{
public:
    using TCustomDestExpr::TCustomDestExpr;
    bool IsEmptyValue() const override { return false; }

protected:
    std::unique_ptr<TCustomItemCollection> CreateItemCollection() override
    {
        if (Status() == bsData)
            return std::make_unique<TVarList>(nullptr);
        return TCustomDestExpr::CreateItemCollection();
    }
};

class TSchemeRoot : public ISAXHandler
{
public:
    TDocFormCollection Blocks{nullptr, TCollection::FactoryOf<TFuzzBlock>()};

    bool StartElement(ISAXDocument& document, const QString& name, const IAttributeList&) override
    {
        if (name != QLatin1String("item"))
            return false;
        document.PushHandler(static_cast<TFuzzBlock*>(Blocks.Add()));
        return true;
    }
    bool EndElement(ISAXDocument&, const QString&, const QString&) override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TSchemeRoot root;
    auto reader = TSAXDocument::FromString(QByteArray(reinterpret_cast<const char*>(data),
                                                      static_cast<qsizetype>(size)));
    reader->PushHandler(&root);
    try {
        reader->Parse();
    } catch (const Exception&) {
        // the format error or an attribute that is no number
    }
    QStringList lines;
    for (int i = 0; i < root.Blocks.Count(); ++i) {
        auto* block = root.Blocks.ItemAs<TFuzzBlock>(i);
        block->WriteXml(lines);
        block->BuildSqlText();
        block->CollectUsageFlags();
        block->UsesName(QStringLiteral("X"));
        if (const auto* list = block->ValueList())
            for (int j = 0; j < list->Count(); ++j)
                if (const auto* item = list->ItemAs<TCustomItem>(j))
                    (void)(item->GetDisplayText() + item->UsageFlagsText() + item->GetParamsText());
        auto* copy = static_cast<TFuzzBlock*>(root.Blocks.Add());
        copy->Assign(*block);
        root.Blocks.Delete(root.Blocks.Count() - 1);
    }
    return 0;
}
