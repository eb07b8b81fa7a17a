// The back-buffer format picks the format set; the set's lists fill the rest.
#include "catalogue_queries.h"
#include "device_settings_dialog.h"
#include "display_names.h"
#include "item_texts.h"
#include "resource.h"

// Looks up the format set for the device, mode, adapter format and back-buffer format together. If
// there is none, the settings and the dependent lists stay as they were.
void DeviceSettingsDialog::OnBackBufferFormatSelected() {
  auto* device = reinterpret_cast<const EnumDevice*>(SelectedComboData(IDC_DEVICE_COMBO));
  if (device == nullptr) return;
  auto adapterFormat = static_cast<D3DFORMAT>(SelectedComboData(IDC_ADAPTERFORMAT_COMBO));
  auto backBufferFormat = static_cast<D3DFORMAT>(SelectedComboData(IDC_BACKBUFFERFORMAT_COMBO));
  const EnumFormatSet* set = FindFormatSet(*device, settings.windowed, adapterFormat, backBufferFormat);
  if (set == nullptr) return;
  // Has to come before the lists are filled, because OnDepthStencilSelected and
  // OnMultisampleTypeSelected take their candidates from the set stored here.
  settings.Current().formatSet = set;
  FillDepthStencilFormats(*set);

  // Vertex processing and present interval depend on the set alone, so they are refilled here,
  // whereas the multisample lists wait for the depth/stencil selection.
  ClearCombo(IDC_VERTEXPROCESSING_COMBO);
  for (const VertexProcessingType* kind : ElementsOf<VertexProcessingType>(set->vertexProcessingTypes)) {
    OfferComboItem(IDC_VERTEXPROCESSING_COMBO, static_cast<ULONG_PTR>(*kind), VertexProcessingName(*kind),
                   *kind == settings.CurrentVertexProcessing(), false);
  }
  FinishComboRefill(IDC_VERTEXPROCESSING_COMBO);

  ClearCombo(IDC_PRESENTINTERVAL_COMBO);
  for (const UINT* interval : ElementsOf<UINT>(set->presentIntervals)) {
    OfferComboItem(IDC_PRESENTINTERVAL_COMBO, *interval, PresentIntervalName(*interval),
                   *interval == settings.CurrentPresentInterval(), false);
  }
  FinishComboRefill(IDC_PRESENTINTERVAL_COMBO);
}

// Without a depth buffer the list only says so, and the stored format is left alone.
void DeviceSettingsDialog::FillDepthStencilFormats(const EnumFormatSet& formatSet) {
  ClearCombo(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO);
  if (!enumerator->needsDepthBuffer) {
    EnableWindow(GetDlgItem(dialogWindow, IDC_DEPTHSTENCILBUFFERFORMAT_COMBO), FALSE);
    // The data 0 equals D3DFMT_UNKNOWN, the value OnDepthStencilSelected reads back for this item.
    AddComboItem(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, 0, "(not used)");
    SelectComboIndex(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, 0);
    return;
  }
  for (const D3DFORMAT* format : ElementsOf<D3DFORMAT>(formatSet.depthStencilFormats)) {
    OfferComboItem(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO, static_cast<ULONG_PTR>(*format), FormatName(*format, true),
                   *format == settings.CurrentDepthStencilFormat(), false);
  }
  FinishComboRefill(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO);
}

// Multisample types that the set records as conflicting with the depth/stencil format are
// left out; "(not used)" reads as format 0, which conflicts with nothing.
void DeviceSettingsDialog::OnDepthStencilSelected() {
  const EnumFormatSet* set = settings.CurrentFormatSet();
  if (set == nullptr || !ComboHasSelection(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO)) return;
  auto depthStencilFormat = static_cast<D3DFORMAT>(SelectedComboData(IDC_DEPTHSTENCILBUFFERFORMAT_COMBO));
  // Without this test the 0 of the "(not used)" item would overwrite the stored format.
  if (enumerator->needsDepthBuffer) settings.SetCurrentDepthStencilFormat(depthStencilFormat);
  ClearCombo(IDC_MULTISAMPLE_COMBO);
  for (const D3DMULTISAMPLE_TYPE* type : ElementsOf<D3DMULTISAMPLE_TYPE>(set->multisampleTypes)) {
    // The test uses the format just read from the list, not the stored one, which may differ when
    // no depth buffer is needed.
    if (Conflicts(*set, depthStencilFormat, *type)) continue;
    OfferComboItem(IDC_MULTISAMPLE_COMBO, static_cast<ULONG_PTR>(*type), MultisampleName(*type),
                   *type == settings.CurrentMultisampleType(), false);
  }
  FinishComboRefill(IDC_MULTISAMPLE_COMBO);
}

// Stores the type and lists its quality levels, which run from 0 to one less than the count: a
// count of 4 offers 0, 1, 2 and 3, and a count of 0 leaves the list empty.
void DeviceSettingsDialog::OnMultisampleTypeSelected() {
  const EnumFormatSet* set = settings.CurrentFormatSet();
  if (set == nullptr || !ComboHasSelection(IDC_MULTISAMPLE_COMBO)) return;
  auto type = static_cast<D3DMULTISAMPLE_TYPE>(SelectedComboData(IDC_MULTISAMPLE_COMBO));
  settings.SetCurrentMultisampleType(type);
  DWORD count = QualityCount(*set, type);
  ClearCombo(IDC_MULTISAMPLE_QUALITY_COMBO);
  for (DWORD level = 0; level < count; ++level) {
    char text[kQualityTextSize];
    QualityText(level, text);
    // A stored quality at or above the new count matches no item. With 3 stored and a count of 2,
    // levels 0 and 1 are offered and neither is marked as stored.
    OfferComboItem(IDC_MULTISAMPLE_QUALITY_COMBO, level, text, level == settings.CurrentMultisampleQuality(), false);
  }
  FinishComboRefill(IDC_MULTISAMPLE_QUALITY_COMBO);
}

void DeviceSettingsDialog::OnMultisampleQualitySelected() {
  // Level 0 is a valid choice, so the selection is tested separately from the data.
  if (!ComboHasSelection(IDC_MULTISAMPLE_QUALITY_COMBO)) return;
  settings.SetCurrentMultisampleQuality(static_cast<DWORD>(SelectedComboData(IDC_MULTISAMPLE_QUALITY_COMBO)));
}

void DeviceSettingsDialog::OnVertexProcessingSelected() {
  if (!ComboHasSelection(IDC_VERTEXPROCESSING_COMBO)) return;
  settings.SetCurrentVertexProcessing(static_cast<VertexProcessingType>(SelectedComboData(IDC_VERTEXPROCESSING_COMBO)));
}

void DeviceSettingsDialog::OnPresentIntervalSelected() {
  // D3DPRESENT_INTERVAL_DEFAULT is 0, so a data value of 0 cannot stand for "nothing selected".
  if (!ComboHasSelection(IDC_PRESENTINTERVAL_COMBO)) return;
  settings.SetCurrentPresentInterval(static_cast<UINT>(SelectedComboData(IDC_PRESENTINTERVAL_COMBO)));
}
