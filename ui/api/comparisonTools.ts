// Item comparison and account growth on the tools page: the forms' fields as typed go to the
// core, which answers the figures.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type ComparisonToolCommands = {
  'plugin:tools|compare_items': {
    args: { a: ComparisonItem; b: ComparisonItem };
    result: ItemComparison;
  };
  'plugin:tools|growth_accounts': { args: NoArgs; result: GrowthAccount[] };
  'plugin:tools|growth_projection': {
    args: { slots: GrowthSlot[]; horizonYears: GrowthHorizon };
    result: GrowthProjection | null;
  };
};

const { invoke } = commandsOf<ComparisonToolCommands>();

// One side of an item comparison, every field as typed.
export interface ComparisonItem {
  name: string;
  price: string;
  quantity: string;
  unitLabel: string;
  taxPercent: string;
  shippingCost: string;
  paymentMethod: 'cash' | 'installment';
  deposit: string;
  annualRate: string;
  termMonths: string;
  store: string;
}

export interface ItemCost {
  basePrice: number;
  taxAmount: number;
  shippingAmount: number;
  financeCost: number;
  total: number;
  perUnit: number | null;
}

export type ItemSide = 'a' | 'b';

export interface ItemComparison {
  a: ItemCost | null; // null without a usable price
  b: ItemCost | null;
  cheaper: ItemSide | null; // null unless both have a cost and the totals differ
  betterValue: ItemSide | null; // by the cost per unit
  difference: number;
  percent: number; // over the larger total
}

export function compareItems(a: ComparisonItem, b: ComparisonItem): Promise<ItemComparison> {
  return invoke('plugin:tools|compare_items', { a, b });
}

// A card that earns interest, as account growth lists it.
export interface GrowthAccount {
  id: number;
  name: string;
  slotName: string; // the name in title case, as a slot takes it
  type: string;
  typeLabel: string; // in title case
  color: string;
  balance: number;
  rate: number;
  interestType: string;
  frequency: string;
}

export type GrowthFrequency = 'daily' | 'monthly' | 'annually';

// One compared account or temporary card; `tempId` is its identity on the page.
export interface GrowthSlot {
  tempId: number;
  dbId: number | null;
  name: string;
  color: string;
  balance: string;
  rate: string;
  interestType: 'compound' | 'simple';
  freq: GrowthFrequency;
  contribution: string; // monthly
}

export interface GrowthRow {
  label: string;
  years: number;
  values: number[]; // by slot
  gains: number[];
  best: number[]; // the slots tying for the highest value
}

export interface GrowthSide {
  slot: number;
  value: number;
  gain: number;
  rate: number;
  balance: number;
  contribution: number;
}

export interface GrowthWhy {
  best: GrowthSide;
  second: GrowthSide;
  difference: number;
  percent: number | null; // null when the second's value is 0 or less
  rateDifference: number;
  gainDifference: number;
}

export interface GrowthProjection {
  labels: string[]; // each slot's name in title case, "Untitled" when blank
  rows: GrowthRow[];
  best: number[];
  why: GrowthWhy | null;
}

export type GrowthHorizon = 1 | 5 | 10;

export function growthAccounts(): Promise<GrowthAccount[]> {
  return invoke('plugin:tools|growth_accounts');
}

// Null when a figure would not be a finite number.
export function growthProjection(
  slots: GrowthSlot[],
  horizonYears: GrowthHorizon,
): Promise<GrowthProjection | null> {
  return invoke('plugin:tools|growth_projection', { slots, horizonYears });
}
