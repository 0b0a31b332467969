local root = {
	plistName = "default/ws_kulou_default_bottom_2.plist",
	frames = {
		{
			frameName = "ws_kulou_default_bottom_2_01.png",
			posX = 11.50,
			posY = -71.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_02.png",
			posX = 11.50,
			posY = -71.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_03.png",
			posX = 11.50,
			posY = -71.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_04.png",
			posX = 11.50,
			posY = -71.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_05.png",
			posX = 20.73,
			posY = -89.93,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_06.png",
			posX = 29.96,
			posY = -108.36,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_07.png",
			posX = 39.19,
			posY = -126.79,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "ws_kulou_default_bottom_2_08.png",
			posX = 11.50,
			posY = -71.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root