#pragma once
// A translation for tests, installed for the lifetime of the object: it shows
// which texts went through QCoreApplication::translate, in which context, and
// where they end up.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <utility>

namespace velmora::i18ntest {

class MarkingTranslator final : public QTranslator {
public:
    // A text's translation; a null QString for none (the English stays).
    using Rule = std::function<QString(const QString& context, const QString& text)>;

    // «text» for every text of these contexts (of all when none are named).
    explicit MarkingTranslator(QStringList contexts = {})
        : MarkingTranslator([contexts = std::move(contexts)](const QString& context, const QString& text) {
              return contexts.isEmpty() || contexts.contains(context) ? Marked(text) : QString();
          }) {}
    explicit MarkingTranslator(Rule rule) : m_rule(std::move(rule)) { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    static QString Marked(const QString& text) { return QStringLiteral("\u00ab") + text + QStringLiteral("\u00bb"); }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (sourceText == nullptr || *sourceText == '\0') {
            return {};
        }
        return m_rule(QString::fromUtf8(context), QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    Rule m_rule;
};

}  // namespace velmora::i18ntest
