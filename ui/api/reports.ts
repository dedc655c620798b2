// The reports page's one command: every figure of a period, computed in the core.
import { commandsOf } from '../lib/bridge';

// The reports page: one of the eight periods, the custom one with its own dates.
export type ReportPeriod =
  | 'today'
  | 'week'
  | '2weeks'
  | 'this-month'
  | '3mo'
  | '6mo'
  | 'this-year'
  | 'custom';

export interface ReportRequest {
  period: ReportPeriod;
  customStart: string;
  customEnd: string;
}

// A day ("YYYY-MM-DD") or a month ("YYYY-MM") of the report's charts.
export interface ReportBucket {
  key: string;
  endKey: string;
}

export interface MonthComparisonRow {
  category: string;
  last: number;
  this: number;
  // Whole per cent; null for a category not spent on last month ("new").
  change: number | null;
}

// Every figure of the reports page for one period; the per-bucket lists run with `buckets`.
export interface Report {
  start: string;
  end: string;
  dayBuckets: boolean;
  buckets: ReportBucket[];
  // Where net worth and each card stood the day before the start, when there are fewer than
  // two buckets.
  startPoint: { date: string; netWorth: number; accounts: number[] } | null;
  netWorth: number[];
  income: number[];
  expenses: number[];
  categories: { category: string; amount: number }[];
  monthVsMonth: { thisMonth: string; lastMonth: string; rows: MonthComparisonRow[] };
  accounts: { id: number; name: string; color: string; balances: number[] }[];
  hasTransactions: boolean;
}

export type ReportCommands = {
  'plugin:reports|compute_report': { args: ReportRequest; result: Report };
};

const { invoke } = commandsOf<ReportCommands>();

export function computeReport(request: ReportRequest): Promise<Report> {
  return invoke('plugin:reports|compute_report', request);
}
