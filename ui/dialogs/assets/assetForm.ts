// The asset dialogs' form: the types each category offers, a new asset's defaults and an
// edited asset's fields as the user sees them. What is stored is the core's (save_asset).
import type { IconName } from '../../components/icons';
import type { AssetFields } from '../../api/assets';
import { fieldText } from '../../lib/numbers';
import type { Asset } from '../../api/assetTypes';

export type AssetCategory = AssetFields['category'];

// The first type of a category is the one chosen when its button is pressed.
export const ASSET_TYPES_BY_CATEGORY: Record<AssetCategory, readonly string[]> = {
  appreciating: ['Property', 'Art / Collectibles', 'Jewelry', 'Collectibles', 'Other'],
  depreciating: ['Vehicle', 'Electronics', 'Furniture', 'Appliance', 'Clothing', 'Other'],
};

const TYPE_ICONS: Record<string, IconName> = {
  Property: 'assets',
  'Art / Collectibles': 'star',
  Jewelry: 'star',
  Collectibles: 'star',
  Vehicle: 'car',
  Electronics: 'monitor',
  Furniture: 'sofa',
  Appliance: 'power',
  Clothing: 'tag',
};

// The icon an asset's type is drawn with, wherever the asset is shown.
export function assetTypeIcon(type: string): IconName {
  return TYPE_ICONS[type] ?? 'coins';
}

export function newAssetFields(today: string): AssetFields {
  return {
    name: '',
    category: 'depreciating',
    assetType: 'Other',
    purchasePrice: '',
    currentValue: '',
    valueKnown: true,
    purchaseDate: today,
    accountId: null,
    recurringId: null,
    notes: '',
    year: '',
    model: '',
    mileage: '',
    areaSqm: '',
    remainingBalance: '',
    monthlyPayment: '',
    insuranceProvider: '',
    insurancePolicy: '',
    insurancePremium: '',
    insuranceExpiry: '',
    nextMaintenance: '',
    maintenanceNote: '',
  };
}

// The ids a link may point at: a card or recurring item that is gone reads as no link, so
// saving the edit stores none.
export interface LinkChoices {
  cardIds: readonly number[];
  recurringIds: readonly number[];
}

function linked(id: number | null, ids: readonly number[]): number | null {
  return id !== null && ids.includes(id) ? id : null;
}

export function assetFieldsOf(asset: Asset, links: LinkChoices): AssetFields {
  return {
    name: asset.name,
    category: asset.category === 'appreciating' ? 'appreciating' : 'depreciating',
    assetType: asset.asset_type,
    purchasePrice: fieldText(asset.purchase_price),
    currentValue: asset.value_known ? fieldText(asset.current_value) : '',
    valueKnown: asset.value_known,
    purchaseDate: asset.purchase_date,
    accountId: linked(asset.account_id, links.cardIds),
    recurringId: linked(asset.recurring_id, links.recurringIds),
    notes: fieldText(asset.notes),
    year: fieldText(asset.year),
    model: fieldText(asset.model),
    mileage: fieldText(asset.mileage),
    areaSqm: fieldText(asset.area_sqm),
    remainingBalance: fieldText(asset.remaining_balance),
    monthlyPayment: fieldText(asset.monthly_payment),
    insuranceProvider: fieldText(asset.insurance_provider),
    insurancePolicy: fieldText(asset.insurance_policy),
    insurancePremium: fieldText(asset.insurance_premium),
    insuranceExpiry: fieldText(asset.insurance_expiry),
    nextMaintenance: fieldText(asset.next_maintenance),
    maintenanceNote: fieldText(asset.maintenance_note),
  };
}
