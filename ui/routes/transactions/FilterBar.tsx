// The seven filters and the search.
import { type Filters, filtersActive, ALL_FILTERS } from './transactionsView';
import type { Account } from '../../api/ledgerTypes';

export interface FilterBarProps {
  filters: Filters;
  cards: Account[];
  categories: string[];
  stores: string[];
  title: (text: string) => string;
  onChange: (filters: Filters) => void;
}

function Select(props: {
  label: string;
  value: string;
  all: string;
  options: readonly (readonly [string, string])[];
  onChange: (value: string) => void;
}) {
  return (
    <label class="tx-filter">
      <span>{props.label}</span>
      <select
        value={props.value}
        onChange={(event) => props.onChange((event.target as HTMLSelectElement).value)}
      >
        <option value="all">{props.all}</option>
        {props.options.map(([value, text]) => (
          <option key={value} value={value}>
            {text}
          </option>
        ))}
      </select>
    </label>
  );
}

export function FilterBar(props: FilterBarProps) {
  const { filters } = props;
  const set = (key: keyof Filters) => (value: string) =>
    props.onChange({ ...filters, [key]: value });
  const text = (event: Event) => (event.target as HTMLInputElement).value;
  return (
    <div class="tx-filters">
      <div class="tx-search">
        <input
          type="text"
          placeholder="Search description or category..."
          value={filters.search}
          onInput={(event) => set('search')(text(event))}
        />
        {filters.search !== '' && (
          <button type="button" aria-label="Clear search" onClick={() => set('search')('')}>
            ×
          </button>
        )}
      </div>
      <div class="tx-filter-row">
        <Select
          label="Account"
          value={filters.card}
          all="All accounts"
          options={props.cards.map((card) => [String(card.id), card.name] as const)}
          onChange={set('card')}
        />
        <Select
          label="Segment"
          value={filters.segment}
          all="All segments"
          options={[
            ['personal', 'Personal'],
            ['business', 'Business'],
          ]}
          onChange={set('segment')}
        />
        <Select
          label="Category"
          value={filters.category}
          all="All categories"
          options={props.categories.map((name) => [name, name] as const)}
          onChange={set('category')}
        />
        <Select
          label="Store"
          value={filters.store}
          all="All stores"
          options={props.stores.map((name) => [name, props.title(name)] as const)}
          onChange={set('store')}
        />
        <Select
          label="Type"
          value={filters.type}
          all="All types"
          options={[
            ['income', 'Income'],
            ['expense', 'Expense'],
            ['transfer', 'Transfer'],
          ]}
          onChange={set('type')}
        />
        <label class="tx-filter">
          <span>From</span>
          <input
            type="date"
            value={filters.from}
            onInput={(event) => set('from')(text(event))}
          />
        </label>
        <label class="tx-filter">
          <span>To</span>
          <input
            type="date"
            value={filters.to}
            onInput={(event) => set('to')(text(event))}
          />
        </label>
        {filtersActive(filters) && (
          <button type="button" class="tx-secondary" onClick={() => props.onChange(ALL_FILTERS)}>
            Clear filters
          </button>
        )}
      </div>
    </div>
  );
}
