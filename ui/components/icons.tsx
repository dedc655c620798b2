// Outline icons on a 24 by 24 grid, each one path drawn with the current text colour, so a
// button's colour (hover, active, negative) carries over to its icon.

const circle = (cx: number, cy: number, r: number) =>
  `M${cx - r} ${cy}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;

export const ICONS = {
  dashboard: 'M4 4h6v7H4z M14 4h6v4h-6z M14 12h6v8h-6z M4 15h6v5H4z',
  transactions: 'M4 8h15 M15 4l4 4-4 4 M20 16H5 M9 12l-4 4 4 4',
  budgets: 'M11 4a8 8 0 1 0 9 9h-9z M14.5 3.3a7 7 0 0 1 6.2 6.2h-6.2z',
  goals: `${circle(12, 12, 8.5)} ${circle(12, 12, 5)} ${circle(12, 12, 1.5)}`,
  accounts: 'M3 6h18v12H3z M3 10h18 M7 14.5h4',
  assets: 'M3 11l9-7 9 7 M5.5 9.5V20h13V9.5 M10 20v-5.5h4V20',
  insurance: 'M12 3l8 3v5.5c0 4.6-3.3 8.4-8 9.5-4.7-1.1-8-4.9-8-9.5V6z',
  reports: 'M4 20h16 M7 16.5v-5 M12 16.5v-10 M17 16.5v-7',
  debitOrders: 'M4 6h16v14H4z M4 10.5h16 M8.5 3.5v5 M15.5 3.5v5 M8 14.5h3 M8 17h6',
  tfsa: 'M3.5 17l5.5-5.5 4 4 7.5-7.5 M15 8h5.5v5.5',
  debts: 'M3.5 7l5.5 5.5 4-4 7.5 7.5 M15 16h5.5v-5.5',
  medical: 'M4 4h16v16H4z M12 8v8 M8 12h8',
  heart: 'M12 20s-7.5-4.6-7.5-10.2A4.3 4.3 0 0 1 12 7.2a4.3 4.3 0 0 1 7.5 2.6C19.5 15.4 12 20 12 20z',
  journal: 'M5 17.5V5.5A2.5 2.5 0 0 1 7.5 3H19v14.5H7.5a2.5 2.5 0 0 0 0 5H19v-5 M9 7.5h6',
  tools:
    'M6 3h12v18H6z M9 6.5h6v3H9z M9 13h.01 M12 13h.01 M15 13h.01 M9 17h.01 M12 17h.01 M15 17h.01',
  settings:
    `${circle(12, 12, 3)} ${circle(12, 12, 6.5)} M12 2.5v3 M12 18.5v3 M2.5 12h3 M18.5 12h3 ` +
    'M5.3 5.3l2.1 2.1 M16.6 16.6l2.1 2.1 M5.3 18.7l2.1-2.1 M16.6 7.4l2.1-2.1',
  info: `${circle(12, 12, 9)} M12 11v5.5 M12 7.5h.01`,
  bell: 'M6 16.5V11a6 6 0 0 1 12 0v5.5l1.5 1.5h-15z M10 20.5a2 2 0 0 0 4 0',
  close: 'M6 6l12 12 M18 6L6 18',
  check: 'M5 12.5l4.5 4.5L19 7.5',
  question: `${circle(12, 12, 9)} M9.5 9.5a2.5 2.5 0 1 1 3.4 2.3c-.6.3-.9.8-.9 1.5v.5 M12 16.8h.01`,
  shield: 'M12 3l8 3v5.5c0 4.6-3.3 8.4-8 9.5-4.7-1.1-8-4.9-8-9.5V6z M8.5 12l2.5 2.5 4.5-5',
  arrowUp: 'M12 19V5 M6 11l6-6 6 6',
  arrowDown: 'M12 5v14 M6 13l6 6 6-6',
  store: 'M4 9l1.5-5h13L20 9 M4 9h16v2a3 3 0 0 1-6 0 3 3 0 0 1-4 0 3 3 0 0 1-6 0z M5 13v7h14v-7 M10 20v-4h4v4',
  chevronLeft: 'M15 6l-6 6 6 6',
  chevronRight: 'M9 6l6 6-6 6',
  chevronDown: 'M6 9l6 6 6-6',
  arrowRight: 'M5 12h14 M13 6l6 6-6 6',
  eye: `M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z ${circle(12, 12, 3)}`,
  eyeOff: `M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z ${circle(12, 12, 3)} M4 4l16 16`,
  star: 'M12 3.5l2.6 5.3 5.9.9-4.3 4.1 1 5.8-5.2-2.7-5.2 2.7 1-5.8-4.3-4.1 5.9-.9z',
  plus: 'M12 5v14 M5 12h14',
  pencil: 'M4 20h4L19 9l-4-4L4 16z M13.5 6.5l4 4',
  trash: 'M4 7h16 M9 7V4.5h6V7 M6.5 7l1 13h9l1-13 M10 11v5.5 M14 11v5.5',
  briefcase: 'M3.5 8h17v11.5h-17z M9 8V5.5h6V8 M3.5 13h17',
  warning: 'M12 4L2.5 20h19z M12 10v4.5 M12 17.5h.01',
  tag: `M3.5 3.5h8l9 9-8 8-9-9z ${circle(8, 8, 1.5)}`,
  list: 'M9 6h11 M9 12h11 M9 18h11 M4.5 6h.01 M4.5 12h.01 M4.5 18h.01',
  clock: `${circle(12, 12, 9)} M12 7.5V12l3 2`,
  coins: `${circle(12, 12, 8.5)} M14.5 9.2c-.5-.8-1.4-1.2-2.5-1.2-1.4 0-2.5.7-2.5 1.9 0 2.6 5 1.3 5 4.1 0 1.2-1.1 2-2.5 2-1.1 0-2-.4-2.6-1.3 M12 6.5V8 M12 16v1.5`,
  download: 'M12 4v11 M7.5 10.5L12 15l4.5-4.5 M4.5 19.5h15',
  upload: 'M12 15V4 M7.5 8.5L12 4l4.5 4.5 M4.5 19.5h15',
  lock: 'M5.5 11h13v9.5h-13z M8.5 11V8a3.5 3.5 0 0 1 7 0v3 M12 14.5v2.5',
  monitor: 'M3 4.5h18v11.5H3z M8.5 20h7 M12 16v4',
  power: 'M12 3.5v8 M7 6.5a7.5 7.5 0 1 0 10 0',
  document: 'M6 3h8.5L18 6.5V21H6z M14 3v4h4 M9 12h6 M9 16h6',
  receipt: 'M6 3h12v18l-2-1.5-2 1.5-2-1.5-2 1.5-2-1.5-2 1.5z M9 8h6 M9 12h6 M9 16h3',
  car: 'M5 11l1.5-4.5h11L19 11 M3.5 11h17v5.5h-17z M6.5 16.5v2 M17.5 16.5v2 M7 13.8h.01 M17 13.8h.01',
  sofa: 'M5 11V8a2 2 0 0 1 2-2h10a2 2 0 0 1 2 2v3 M3 12a2 2 0 0 1 4 0v2h10v-2a2 2 0 0 1 4 0v5H3z M5 17v2 M19 17v2',
  allocation: `${circle(12, 12, 8.5)} M12 3.5V12l6 6 M12 12H3.5`,
  search: `${circle(10.5, 10.5, 6.5)} M15.5 15.5l5 5`,
  grip: 'M9 6h.01 M15 6h.01 M9 12h.01 M15 12h.01 M9 18h.01 M15 18h.01',
  pin: 'M9 3.5h6 M10 3.5v6l-3.5 4h11L14 9.5v-6 M12 13.5V21',
  gem: 'M6.5 4h11L21 9l-9 11L3 9z M3 9h18 M9.5 4L8 9l4 11 4-11-1.5-5',
  shirt: 'M8.5 4L4 6.5l2 4.5 2-1V20h8V10l2 1 2-4.5L15.5 4a3.5 3.5 0 0 1-7 0z',
  box: 'M4 7.5L12 4l8 3.5v9L12 20l-8-3.5z M4 7.5l8 3.5 8-3.5 M12 11v9',
} as const;

export type IconName = keyof typeof ICONS;

export function Icon(props: { name: IconName; size?: number }) {
  const size = props.size ?? 20;
  return (
    <svg
      class="icon"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width="1.8"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      <path d={ICONS[props.name]} />
    </svg>
  );
}
