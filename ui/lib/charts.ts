// The chart facility the pages draw with (Chart.js). A chart draws only the kinds, elements,
// scales and plug-ins registered before it is created; registering a part twice is harmless,
// so each page registers what it uses when its module loads.
import {
  ArcElement,
  BarController,
  BarElement,
  CategoryScale,
  Chart,
  DoughnutController,
  Filler,
  Legend,
  LinearScale,
  LineController,
  LineElement,
  PointElement,
  Title,
  Tooltip,
  registerables,
} from 'chart.js';
import { NUMBER_LOCALE } from './numbers';

// The numbers a chart prints itself (axes, tooltips without a callback) read as every other
// figure of the pages does.
Chart.defaults.locale = NUMBER_LOCALE;

// Everything: line, bar and doughnut charts with every scale and plug-in.
export function registerCharts(): void {
  Chart.register(...registerables);
}

// Line charts over labelled points, with filled areas, a legend and tooltips.
export function registerLineCharts(): void {
  Chart.register(
    LineController,
    LineElement,
    PointElement,
    CategoryScale,
    LinearScale,
    Filler,
    Legend,
    Tooltip,
  );
}

// The line charts' parts with the title, and bar and doughnut charts: the reports page.
export function registerReportCharts(): void {
  registerLineCharts();
  Chart.register(Title, BarController, BarElement, DoughnutController, ArcElement);
}
