// The chart facility the pages draw with (Chart.js). A chart draws only the kinds, elements,
// scales and plug-ins registered before it is created; registering a part twice is harmless,
// so each page registers what it uses when its module loads.
import { Chart, registerables } from 'chart.js';

// Everything: line, bar and doughnut charts with every scale and plug-in.
export function registerCharts(): void {
  Chart.register(...registerables);
}
