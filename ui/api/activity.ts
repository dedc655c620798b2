// The recent-activity list of the dashboard and the transactions page, built by the core.
import { commandsOf } from '../lib/bridge';
import type { NoArgs } from './answers';

export type ActivityType =
  | 'transfer'
  | 'distribution'
  | 'budget'
  | 'goal'
  | 'asset'
  | 'card'
  | 'insurance'
  | 'debit_order';

export type ActivityIcon =
  | 'arrows'
  | 'barChart'
  | 'flag'
  | 'plusCircle'
  | 'card'
  | 'shieldCheck'
  | 'clipboardCheck';

// One line of the recent-activity list. `id` is a transfer's pair key (text) or, for a created
// record, a negative number; `icon` names the drawing in ACTIVITY_ICONS.
export interface ActivityItem {
  id: string | number;
  type: ActivityType;
  date: string;
  description: string;
  details: string;
  icon: ActivityIcon;
}

export type ActivityCommands = {
  'plugin:data|build_activity_feed': { args: NoArgs; result: ActivityItem[] };
};

const { invoke } = commandsOf<ActivityCommands>();

// The 50 latest transfers and created records, latest first, money already written out.
export function buildActivityFeed(): Promise<ActivityItem[]> {
  return invoke('plugin:data|build_activity_feed');
}

// Outline drawings on the 24 by 24 grid of ./icons, one per icon name the core gives.
export const ACTIVITY_ICONS: Record<ActivityIcon, string> = {
  arrows: 'M4 8h15 M15 4l4 4-4 4 M20 16H5 M9 12l-4 4 4 4',
  barChart: 'M4 20h16 M7 16.5v-5 M12 16.5v-10 M17 16.5v-7',
  flag: 'M5 21V4 M5 4h12l-2.5 4 2.5 4H5',
  plusCircle: 'M3 12a9 9 0 1 0 18 0a9 9 0 1 0 -18 0z M12 8v8 M8 12h8',
  card: 'M3 6h18v12H3z M3 10h18 M7 14.5h4',
  shieldCheck: 'M12 3l8 3v5.5c0 4.6-3.3 8.4-8 9.5-4.7-1.1-8-4.9-8-9.5V6z M8.5 12l2.5 2.5 4.5-5',
  clipboardCheck: 'M9 3.5h6v3H9z M7 5H5v16h14V5h-2 M8.5 13.5l2.5 2.5 4.5-5',
};
