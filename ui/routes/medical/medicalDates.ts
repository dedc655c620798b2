// Dates as the medical page writes them, in British English.
import { localMidnight } from '../../lib/days';

const SHORT = new Intl.DateTimeFormat('en-GB', { day: 'numeric', month: 'short', year: 'numeric' });
const MONTH = new Intl.DateTimeFormat('en-GB', { month: 'long', year: 'numeric' });

// "1 Mar 2026"
export const shortDate = (date: string) => SHORT.format(localMidnight(date));

// "March 2026" for "2026-03"
export const monthName = (month: string) => MONTH.format(localMidnight(`${month}-01`));
