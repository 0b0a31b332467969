local root = {
	plistName = "qiangzhuang/h_qiangzhuang_top_1.plist",
	delay = 0.10,
	width = 182.00,
	height = 190.00,
	frames = {
		{
			frameName = "h_qiangzhuang_top_1_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_1_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_top_1_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root