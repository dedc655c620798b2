#pragma once

// The fixed texts of fund distribution, windfalls and income allocation, in the order the user
// meets them. Texts with a figure in them are composed where the figure is known.

namespace quor::distribution_texts {

// Distribute, checks 1 to 8 (4 to 6 and 8 are the windfall's too).
inline constexpr const char* kChooseSource = "Choose a source card.";
inline constexpr const char* kSourceNotPositive =
    "The source card needs a positive balance to distribute from.";
inline constexpr const char* kNoDestination = "Add at least one destination card.";
inline constexpr const char* kDestinationTwice = "Each destination card can only be chosen once.";
inline constexpr const char* kNegativeValue = "Enter a non-negative number for every destination.";
inline constexpr const char* kPercentOutOfRange = "Percentages must be between 0 and 100.";
inline constexpr const char* kAmountAboveBalance =
    "An amount can\u2019t be larger than the source balance.";
// "Percentages add up to <n>% - keep them at 100% or less."
// "The balance of <card> changed to <amount>; check the amounts and distribute again."
inline constexpr const char* kDistributeToItself = "A card can\u2019t distribute to itself.";

// Windfall, checks 1 to 3 and 7.
inline constexpr const char* kChooseLanded = "Choose the card the money landed in.";
inline constexpr const char* kNoWindfallAmount = "Enter an amount greater than 0.";
inline constexpr const char* kNoOtherDestination =
    "Add at least one destination card other than the one it landed in.";
inline constexpr const char* kSliceAboveAmount =
    "A slice can\u2019t be larger than the amount received.";

inline constexpr const char* kDistributionDescription = "Distribution";
inline constexpr const char* kWindfallDescription = "Windfall allocation";
inline constexpr const char* kAllocationDescription = "Allocation: ";

// Windfall presets.
inline constexpr const char* kAmountFirst = "Enter the amount first so slices convert to %";

// The allocation preset editor's tests 1 to 3 (4 and 5 carry the sum), and its refusal of a
// split below 0 or no number; a windfall preset needs a name too.
inline constexpr const char* kNameRequired = "Name is required";
inline constexpr const char* kNoSplit = "Add at least one split";
inline constexpr const char* kNegativeSplit = "Enter a non-negative number for every split.";
inline constexpr const char* kRemovedCard =
    "Every split needs a current card \u2014 reassign the removed ones below";

}  // namespace quor::distribution_texts
