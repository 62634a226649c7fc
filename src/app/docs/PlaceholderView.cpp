/*
 * Shows a document's radio model and file name in two labels. The constructor lays them out and
 * fills them through Reload; later changes of the document show only when Reload runs again. The
 * document is held by reference and must be there for each Reload.
 */
#include "app/docs/PlaceholderView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/docs/VelmCPSDoc.h"
#include "core/MessageFormat.h"
#include "core/MessageIds.h"
#include "core/StringTable.h"

CPlaceholderView::CPlaceholderView(CVelmCPSDoc& document, QWidget* parent)
    : CProfileView(parent),
      m_document(document),
      m_model(new QLabel(this)),
      m_file(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_model);
    layout->addWidget(m_file);
    auto* note = new QLabel(QString::fromStdString(LoadString(kMsgViewPagesLater)), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    m_model->setObjectName(QStringLiteral("model"));
    m_file->setObjectName(QStringLiteral("file"));
    Reload();
}

void CPlaceholderView::Reload() {
    std::string model;
    // With no profile loaded the model stays empty, and the label is still set, so the name of an
    // earlier profile does not stay on show.
    if (m_document.Profile().IsLoaded()) {
        model = m_document.Profile()
                    .RootItem()
                    .Child("factory_setting")
                    .GetAttributeValue("model")
                    .toString()
                    .toStdString();
    }
    const std::string& path = m_document.PathName();
    m_model->setText(QString::fromStdString(FormatMessage(kMsgViewRadioModel, {model})));
    // An empty path means that the profile has no file yet, and the text for an unsaved profile
    // takes the place of the name.
    m_file->setText(QString::fromStdString(
        FormatMessage(kMsgViewFileName, {path.empty() ? LoadString(kMsgViewNotSaved) : path})));
}

ProfileViewFactory CPlaceholderView::Factory() {
    return [](CVelmCPSDoc& document, QWidget* parent) -> CProfileView* {
        return new CPlaceholderView(document, parent);  // owned by parent
    };
}
