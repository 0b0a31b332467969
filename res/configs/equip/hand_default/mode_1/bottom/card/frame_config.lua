local root = {
	endX = -135.00,
	endY = 105.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -130.00,
			posY = 91.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 110.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.00,
			posY = 117.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.00,
			posY = 105.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root