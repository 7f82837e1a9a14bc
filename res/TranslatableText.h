#pragma once
// Marks a text for the translators' catalogs where Qt is not at hand: lupdate reads it as QT_TRANSLATE_NOOP.
#define VELMORA_TR_NOOP(context, text) text
