local root = {
	plistName = "qiangzhuang/h_qiangzhuang_bottom_2.plist",
	delay = 0.05,
	width = 282.00,
	height = 332.00,
	frames = {
		{
			frameName = "h_qiangzhuang_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_bottom_2_05.png",
			posX = 8.37,
			posY = -15.81,
			scale = 1.02,
			rotation = 1.86
		},
		{
			frameName = "h_qiangzhuang_bottom_2_06.png",
			posX = 16.74,
			posY = -31.62,
			scale = 1.04,
			rotation = 3.72
		},
		{
			frameName = "h_qiangzhuang_bottom_2_07.png",
			posX = 25.11,
			posY = -47.43,
			scale = 1.06,
			rotation = 5.58
		},
		{
			frameName = "h_qiangzhuang_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root