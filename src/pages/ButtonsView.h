// The buttons page: the feature of each of the radio's five buttons (two side buttons, buttons
// A, B and C), chosen from what the button-list document offers the radio kind and its limits;
// beside a button the option its feature needs (the preset's channel, the call tone, whether
// scramble is selectable); the keypad lock; Button Reset; the picture of the radio with its
// buttons marked. Every value goes to the profile through the value writer, one undo step each
// (Button Reset is one step). Page key "Buttons", help key "Buttons".
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/DataItem.h"
#include "pages/BaseView.h"
#include "settings/ButtonFeatures.h"

class CRadioPicture;
class QComboBox;

namespace Ui {
class ButtonsForm;
}

class CButtonsView : public CBaseView {
    Q_OBJECT

  public:
    CButtonsView(SPageContext& context, QWidget* parent = nullptr);
    ~CButtonsView() override;

    // The feature lists and the picture, the visible settings, the stored features with their
    // options beside them, the preset channels, call tone, scramble button and keypad lock.
    void LoadData() override;
    // Another view changed the profile (a channel deleted, renamed, disabled; an undo): the
    // page shows it anew.
    void OnUpdate(uint32_t hint) override;

    static std::span<const SLayoutRow> LayoutTable();

    // The list control of the option a button shows beside it (1007, 1008, 1017, 1030); 0 when
    // it shows none.
    int OptionShownBy(int buttonControl) const;
    // The channel index behind each entry of a preset's list (0: preset 1, 1: preset 2).
    const std::vector<int>& PresetChannels(int preset) const;
    const CRadioPicture& Picture() const { return *m_picture; }

    // The feature names of the button-list document in the user-interface language.
    static std::string TranslatedFeatureName(const std::string& name);

  private:
    struct SButton {
        int control;
        const char* attribute;
        bool programmable;
        int defaultCode;
        std::vector<SButtonFeature> choices;  // one per entry of the list
        int shownOption = -1;                 // the row of kOptions beside it
    };

    CDataItem Setting() const;
    int64_t LimitValue(const std::string& attribute) const;
    int StoredInt(const CDataItem& item, const char* attribute) const;
    QComboBox* List(int control) const;

    // Reads the document's lists and the picture; false after message 315.
    bool LoadFeatureLists();
    void LoadPicture();
    void FillButtonLists();
    // Selects the button's stored feature; a feature no list offers is stored as 0 (no undo
    // step, not modified), as the radio would not know it.
    void ShowStoredFeature(SButton& button);
    // Shows the option row that the button's feature brings up beside its list.
    void PlaceOption(SButton& button);
    void FillPresetLists();
    void SelectPresetChannel(int preset);
    void FillCallTones();
    void ShowValues();

    void OnButtonChanged(SButton& button);
    void OnPresetChanged(int preset);
    void OnCallToneChanged();
    void OnButtonReset();

    std::unique_ptr<Ui::ButtonsForm> m_ui;
    CRadioPicture* m_picture = nullptr;  // owned by the picture frame
    SButtonFeatureLists m_lists;
    std::array<SButton, 5> m_buttons;
    std::array<bool, 4> m_optionAllowed{};  // not hidden by the visible settings
    std::array<std::vector<int>, 2> m_presetChannels;
    bool m_loading = false;
};
