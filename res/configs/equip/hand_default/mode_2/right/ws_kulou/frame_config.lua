local root = {
	plistName = "default/ws_kulou_default_right_2.plist",
	frames = {
		{
			frameName = "ws_kulou_default_right_2_01.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_02.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_03.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_04.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_05.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_06.png",
			posX = 196.73,
			posY = 20.77,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_07.png",
			posX = 219.96,
			posY = 28.04,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_08.png",
			posX = 243.19,
			posY = 35.31,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_09.png",
			posX = 266.42,
			posY = 42.58,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "ws_kulou_default_right_2_10.png",
			posX = 173.50,
			posY = 13.50,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root