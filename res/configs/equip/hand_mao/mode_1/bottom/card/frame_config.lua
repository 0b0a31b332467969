local root = {
	endX = -76.00,
	endY = 115.00,
	endIdx = 6,
	fallingIdx = 4,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -71.75,
			posY = 86.67,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -72.60,
			posY = 92.33,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -73.45,
			posY = 98.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -74.30,
			posY = 103.67,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -75.15,
			posY = 109.33,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -76.00,
			posY = 115.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -76.00,
			posY = 115.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -76.00,
			posY = 115.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -76.00,
			posY = 115.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root